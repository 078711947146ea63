#pragma once
#include <string>
#include <vector>

#include "figures/FigureAnimation.hpp"

namespace engine {
class Animator;
class SceneObject;
class Shape;
}  // namespace engine

namespace game {

/// Poses a figure seen from above (a cop or a zombie in the boss room) from its animator each
/// frame: the feet step and the arms swing while it moves, the gun kicks and the muzzle flashes
/// while a shot plays, the arms swipe while it fights, and in its death it sprawls and fades.
/// Parts it is not given are left alone. A look: frames nobody draws skip it.
class TopDownFigureAnimation : public FigureAnimation {
public:
    /// The figure's pieces, in the picture's units (y forward, x right).
    struct Parts {
        engine::SceneObject* pose = nullptr;  // the whole picture: sprawls and fades in the death
        engine::SceneObject* leftFoot = nullptr;
        engine::SceneObject* rightFoot = nullptr;
        engine::SceneObject* leftArm = nullptr;
        engine::SceneObject* rightArm = nullptr;
        engine::SceneObject* aim = nullptr;    // the gun: kicks back on a shot
        engine::SceneObject* flash = nullptr;  // shown in the first half of a shot
        engine::SceneObject* pool = nullptr;   // the blood under a body: spreads in the death
    };
    /// Which of the animator's states mean what; an empty name never matches.
    struct States {
        std::string moving;  // "Run", "Walk"
        std::string shot;
        std::string fight;
        std::string death;
    };

    /// Every part must outlive this component (they are the actor's own).
    TopDownFigureAnimation(const engine::Animator& animator, const Parts& parts, States states);

protected:
    void onCreate() override;
    void onEnable() override;
    void update(float deltaTime) override;

private:
    void step(float phase, float stride);
    void swingArms(float forward);
    void kick(float t);
    void die(float t);
    void showFlash(bool shown);
    void fade(float opacity);

    const engine::Animator* animator_;
    Parts parts_;
    States states_;
    std::vector<engine::Shape*> shapes_;  // every piece of the picture, for the fade
    std::vector<float> opacities_;
    float opacity_ = 1.0f;
    bool flashShown_ = true;
    bool standing_ = false;  // posed still: a squad of hundreds at their posts costs nothing a frame
};

}  // namespace game
