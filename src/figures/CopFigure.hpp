#pragma once
#include <memory>

#include "actors/CopParts.hpp"

namespace engine {
class Animator;
class AnimatorController;
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// The look of a cop: a picture under the actor's root and the parts his Cop takes: the
/// uniforms (arms holding the gun included), the heads (skin, hair, cap), the pistol, shotgun
/// and rifle, the sunglasses, aviators and mirror shades, the animator on the root and the muzzle.
///
/// Layout, in the actor's units with its feet at the origin: about 1.6 tall, drawn facing the
/// actor's forward; the gun's muzzle is at height 0.95, half a unit ahead ("Gunpoint").
struct CopFigure : CopParts {
    static constexpr const char* idleState = "Idle";
    static constexpr const char* shootState = "Shoot";  // a short kick and flash, then back to idle
    static constexpr const char* runState = "Run";
    static constexpr float shotSeconds = 0.15f;
    static constexpr float legLength = 0.74f;  // hip to sole

    engine::SceneObject* figure = nullptr;       // the picture: child "Figure" of the root
    engine::SceneObject* muzzleFlash = nullptr;  // shown by the animation while the shot plays
    engine::SceneObject* tapArea = nullptr;      // child "TapArea": a box around the figure, for rays only

    /// Builds the look under `actorRoot` (tagged "Cop"), which must not be scaled.
    static CopFigure build(engine::Scene& scene, engine::SceneObject& actorRoot);
    /// The state machine every cop plays: "IsRunning" (bool) leads to running from any state;
    /// "Shoot" (trigger) plays the shot, and a shot during a shot starts it over.
    static std::shared_ptr<const engine::AnimatorController> controller();
};

}  // namespace game
