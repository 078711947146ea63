/*
 * Builds one storey's concrete shell, and the roof for the top one, out of plain shapes handed to
 * the caller's kit; nothing is kept between calls. Both methods measure from the top of the slab
 * underfoot, so a storey and its roof line up when they get the same kit origin and the same
 * height.
 */
#include "figures/BuildingShell.hpp"

#include "core/Palette.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/RectShape.hpp"

namespace game {

namespace {

constexpr float kOuterWidth = BuildingShell::roomWidth + 2.0f * BuildingShell::wallThickness;

}  // namespace

void BuildingShell::drawStorey(ShapeKit& kit, float height) {
    kit.rect("Slab", {0.0f, -0.5f * slabThickness}, {kOuterWidth, slabThickness}, palette::Concrete);
    kit.rect("SlabEdge", {0.0f, -0.02f}, {kOuterWidth, 0.04f}, palette::ConcreteEdge);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.5f * (roomWidth + wallThickness);
        // The walls run from the slab's underside to the full height: at height 3 the middle is
        // 1.4 and the length 3.2, so they span -0.2 to 3 and pass the ends of the slab above.
        const float middle = 0.5f * (height - slabThickness);
        kit.rect("OuterWall", {x, middle}, {wallThickness, height + slabThickness}, palette::OuterWall);
        kit.rect("WallEdge", {x - side * 0.1f, middle}, {0.04f, height + slabThickness},
                 ShapeKit::shade(palette::OuterWall, 1.18f));
    }
}

void BuildingShell::drawRoof(ShapeKit& kit, float height) {
    // Fills the place where another storey's slab would lie, from height - 0.2 to height; the
    // parapet and the coping stack up from there.
    kit.rect("Roof", {0.0f, height - 0.5f * slabThickness}, {kOuterWidth, slabThickness}, palette::Concrete);
    kit.rect("Parapet", {0.0f, height + 0.06f}, {kOuterWidth, 0.12f}, ShapeKit::shade(palette::Concrete, 0.85f));
    kit.rect("Coping", {0.0f, height + 0.13f}, {kOuterWidth + 0.08f, 0.04f}, palette::ConcreteEdge);
    kit.line("Antenna", {{3.3f, height + 0.15f}, {3.3f, height + 1.0f}}, 0.04f, palette::Steel);
    kit.line("AntennaBar", {{3.12f, height + 0.75f}, {3.48f, height + 0.75f}}, 0.03f, palette::Steel);
    kit.circle("BeaconGlow", {3.3f, height + 1.04f}, 0.1f, palette::BeaconGlow);
    kit.circle("Beacon", {3.3f, height + 1.04f}, 0.05f, palette::Beacon);
}

}  // namespace game
