/*
 * Lays the street out as flat rectangles from the sidewalk down to the road. The kit has no depth
 * step, so the pieces share one depth and the order of calls puts joints over the sidewalk and
 * dashes over the road.
 */
#include "figures/StreetFigure.hpp"

#include <string>

#include "core/Palette.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/base/Color.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kHalfLength = 14.0f;  // past both ends of the stretch and the volumes beyond them
constexpr float kSlab = 0.9f;
constexpr float kDash = 0.9f;
constexpr float kGap = 0.7f;

}  // namespace

void StreetFigure::build(engine::Scene& scene, engine::SceneObject& parent) {
    // In front of the bare ground, behind the building's rooms.
    ShapeKit street(scene, parent, draw_order::roomBack - 4);
    const float sidewalkHeight = sidewalkTop - roadTop;
    street.rect("Sidewalk", {0.0f, roadTop + 0.5f * sidewalkHeight}, {2.0f * kHalfLength, sidewalkHeight},
                palette::Sidewalk);
    // Steps of 0.9 from -14 give 32 joints, the last near 13.9.
    for (float x = -kHalfLength; x <= kHalfLength; x += kSlab)
        street.rect("Joint", {x, roadTop + 0.5f * sidewalkHeight}, {0.03f, sidewalkHeight}, palette::SidewalkJoint);
    street.rect("Kerb", {0.0f, roadTop - 0.05f}, {2.0f * kHalfLength, 0.1f}, palette::StreetKerb);
    // Its top, at roadTop - 1.6 + 1.5, meets the kerb's lower edge at roadTop - 0.1, so a change
    // to either must move the other.
    street.rect("Road", {0.0f, roadTop - 1.6f}, {2.0f * kHalfLength, 3.0f}, palette::Road);
    for (float x = -kHalfLength; x <= kHalfLength; x += kDash + kGap)
        street.rect("Dash", {x, middleLineY}, {kDash, 0.07f}, palette::RoadLine);
}

}  // namespace game
