#pragma once
#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
}

namespace game {

class OverlayLayout;

/// The HUD's hints of the two lessons that are taught in the world rather than on a button, each
/// a bobbing hand pointing into the scene with a short caption, both built hidden:
///
///     tap to shoot   the hand taps the ground floor's back wall, above the zombies' heads, where a
///                    tap hits the floor itself: "Tap a floor to fire!"
///     running man    the hand points at the chest of a zombie in the middle of the street, where the
///                    lone event zombie comes by, and follows the zombie along the street from
///                    there: "Tap the zombie to snipe it!" (its caption above the ground floor,
///                    clear of the street)
///
/// Both point where the building camera shows those places from its start (the running-man hint
/// brings it back there). They take no presses: a tap at the fingertip goes into the scene.
struct LessonHintLayout {
    /// The screen points (pixels of the 540 x 960 screen from its top-left corner) the
    /// fingertips touch at the top of their bob.
    static constexpr glm::vec2 tapToShootTarget{330.0f, 630.0f};
    static constexpr glm::vec2 runningManTarget{270.0f, 770.0f};

    engine::SceneObject* tapToShoot = nullptr;
    engine::SceneObject* runningMan = nullptr;

    /// Builds both as the last elements of the HUD's overlay `hud`.
    static LessonHintLayout build(const OverlayLayout& hud);
};

}  // namespace game
