#pragma once
#include <glm/vec2.hpp>

#include "figures/ZombieFigure.hpp"

namespace game {

/// The look of a zombie of the street, the one the sniper can hit: a zombie of `kind` drawn as
/// on the floors, wrapped in a red glow and with a sniper's reticle on its chest, so that the
/// player tells it from the floors' zombies at a glance. The marks fade and fall with the body.
struct EventZombieFigure {
    /// The glow's ellipse around the whole figure, in the root's units: the zombie's outline.
    static constexpr glm::vec2 glowCentre{0.05f, 0.9f};
    static constexpr glm::vec2 glowRadii{0.5f, 1.02f};

    /// The zombie's look (see ZombieFigure::build) with the marks added to its pose.
    static ZombieFigure build(engine::Scene& scene, engine::SceneObject& actorRoot, ZombieKind kind);
};

}  // namespace game
