#pragma once
#include "actors/CopParts.hpp"

namespace engine {
class Animator;
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// A cop seen from above, as the boss room's camera shows him: shoulders in his uniform, his
/// head (cap, hair or bald crown), both arms out to the gun. Like the side view (CopFigure) it
/// has every alternative part built and hidden, in the same order, so that the room's cop i
/// wears the uniform, head and gun of the i-th floor's cop.
///
/// Layout, in the actor's units: the picture lies flat at shoulder height, about 0.5 across,
/// facing the actor's forward; the muzzle is 0.43 ahead ("Gunpoint").
struct TopDownCopFigure : CopParts {
    /// The volume zombies touch, at the chest, as wide as the picture's shoulders.
    static constexpr float bodyRadius = 0.3f;
    static constexpr float chestHeight = 0.8f;

    engine::SceneObject* figure = nullptr;  // the picture: child "TopDownFigure" of the root

    /// Builds the look under `actorRoot` (tagged "Cop").
    static TopDownCopFigure build(engine::Scene& scene, engine::SceneObject& actorRoot);
};

}  // namespace game
