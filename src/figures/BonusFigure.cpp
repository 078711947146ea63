/*
 * Draws a bonus as a round badge hanging from a parachute, under the object it is given. build
 * adds the shapes back to front: canopy and strings first, then halo, rim and badge over the
 * strings' ends, and the texts on top. The accent colours the badge, its rim and its halo.
 */
#include "figures/BonusFigure.hpp"

#include <cmath>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Palette.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/ShapeKit.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kCanopyRadius = BonusFigure::canopyRadius;
constexpr float kCanopyBase = BonusFigure::canopyBase;
constexpr int kCanopySteps = 12;
constexpr Color kInk = Color::white();

// Half a disc over the badge, as a fan of points from left to right.
std::vector<glm::vec2> canopy(float radius) {
    std::vector<glm::vec2> points;
    for (int i = 0; i <= kCanopySteps; ++i) {
        // The angle falls from pi to 0 in twelve steps, thirteen points in all: i = 0 is the left
        // end, at -radius on the base line, and i = 6 the top.
        const float angle = 3.14159265f * static_cast<float>(kCanopySteps - i) / static_cast<float>(kCanopySteps);
        points.push_back(
            {radius * std::cos(angle), kCanopyBase + radius * std::sin(angle) * BonusFigure::canopyFlattening});
    }
    return points;
}

}  // namespace

void BonusFigure::build(engine::Scene& scene, engine::SceneObject& bonusRoot, Color accent, const std::string& symbol,
                        const std::string& caption) {
    ShapeKit kit(scene, bonusRoot, draw_order::bonusIcons);
    kit.polygon("Canopy", canopy(kCanopyRadius), palette::OffWhite);
    kit.polygon("CanopyStripe", canopy(kCanopyRadius * 0.45f), palette::CanopyStripe);
    const float top = badgeRadius - 4.0f;
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        kit.line("String", {{x * kCanopyRadius * 0.95f, kCanopyBase}, {x * 16.0f, top}}, 2.5f, palette::CanopyString);
    }
    // A halo keeps the badge readable over any room.
    kit.circle("Halo", {0.0f, 0.0f}, haloRadius, accent.withAlpha(0.3f));
    // A darker disc under one whose radius is 5 smaller leaves a ring 5 wide as the rim.
    kit.circle("Rim", {0.0f, 0.0f}, badgeRadius, ShapeKit::shade(accent, 0.55f));
    kit.circle("Badge", {0.0f, 0.0f}, badgeRadius - 5.0f, accent);
    kit.circle("Shine", {-10.0f, 12.0f}, 9.0f, Color::white().withAlpha(0.25f));
    kit.shadowedText("Symbol", {0.0f, 8.0f}, symbol, 34.0f, kInk, true);
    kit.shadowedText("Caption", {0.0f, -20.0f}, caption, 17.0f, kInk, true);
}

}  // namespace game
