#include "figures/EventZombieFigure.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/Palette.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

constexpr float kReticleHeight = 1.02f;  // on the chest, where the sniper aims
constexpr float kReticleRadius = 0.19f;

std::vector<glm::vec2> ellipse(glm::vec2 centre, glm::vec2 radii, int steps) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < steps; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(centre + radii * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

// Behind every actor: the glow never covers the civilian or another zombie.
void addGlow(engine::Scene& scene, engine::SceneObject& pose) {
    ShapeKit glow(scene, pose, draw_order::actors - 1, 0.0005f);
    const glm::vec2 centre = EventZombieFigure::glowCentre;
    glow.polygon("Glow", ellipse(centre, EventZombieFigure::glowRadii, 20), palette::SniperReticle.withAlpha(0.16f));
    glow.polygon("GlowCore", ellipse(centre, {0.36f, 0.86f}, 20), palette::SniperReticle.withAlpha(0.2f));
}

// A ring with four ticks pointing in, over the chest: where the sniper's shot goes.
void addReticle(engine::Scene& scene, engine::SceneObject& pose) {
    ShapeKit reticle(scene, pose, draw_order::actors + 1, 0.0005f);
    const glm::vec2 c{0.05f, kReticleHeight};
    std::vector<glm::vec2> ring = ellipse(c, glm::vec2(kReticleRadius), 16);
    ring.push_back(ring.front());
    reticle.line("Reticle", ring, 0.035f, palette::SniperReticle);
    const float in = kReticleRadius * 0.45f, out = kReticleRadius * 1.35f;
    for (const glm::vec2 direction : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)})
        reticle.line("Tick", {c + direction * in, c + direction * out}, 0.03f, palette::SniperReticle);
    reticle.circle("Dot", c, 0.028f, palette::SniperReticle);
}

}  // namespace

ZombieFigure EventZombieFigure::build(engine::Scene& scene, engine::SceneObject& actorRoot, ZombieKind kind) {
    const ZombieFigure look = ZombieFigure::build(scene, actorRoot, kind);
    // Under the pose, so the death's fall and fade take the marks with the body.
    engine::SceneObject& pose = *look.figure->findChild("Pose");
    addGlow(scene, pose);
    addReticle(scene, pose);
    return look;
}

}  // namespace game
