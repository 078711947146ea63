#pragma once
#include <vector>

#include "figures/FigureAnimation.hpp"
#include "figures/FigureLimb.hpp"

namespace engine {
class Animator;
class ParticleBurst;
class SceneObject;
class Shape;
}  // namespace engine

namespace game {

class FigureFacing;

/// Poses a zombie's picture from its animator each frame: the shamble of the walk (legs and arms
/// swing, the body bobs), the swipes of the fight, and the death (a jolt, a fall on the face,
/// then the body fades). It also aims the blood away from the shooter.
class ZombieFigureAnimation : public FigureAnimation {
public:
    /// How a kind of zombie moves; angles in degrees from hanging straight down, forward positive.
    struct Motion {
        float legLength = 0.72f;   // hip to sole
        float stride = 22.0f;      // the swing of a walking leg
        float farArmRest = 80.0f;  // arms reach for the cop while walking
        float nearArmRest = 88.0f;
        float armSwing = 7.0f;  // around the rest, opposite to the legs
        float lieLift = 0.26f;  // how far the body rises off its feet to lie on its front
    };

    struct Limbs {
        FigureLimb farLeg, nearLeg, farArm, nearArm;
    };

    /// The figure's pieces, its "Pose" node and the blood must outlive this component (they are
    /// the zombie's own parts).
    ZombieFigureAnimation(const engine::Animator& animator, FigureFacing& facing, engine::SceneObject& pose,
                          engine::ParticleBurst& blood, const Motion& motion, const Limbs& limbs);

protected:
    void onCreate() override;
    void onEnable() override;
    void update(float deltaTime) override;

private:
    void walk(float phase, float facing);
    void fight(float phase, float facing);
    void die(float t, float facing);
    void placePose(float x, float y);
    void fade(float opacity);

    const engine::Animator* animator_;
    FigureFacing* facing_;
    engine::SceneObject* pose_;
    engine::ParticleBurst* blood_;
    Motion motion_;
    Limbs limbs_;
    std::vector<engine::Shape*> shapes_;  // every piece of the figure, for the fade
    std::vector<float> opacities_;        // their own alpha
    float opacity_ = 1.0f;
};

}  // namespace game
