#pragma once
#include "figures/FigureAnimation.hpp"
#include "figures/FigureLimb.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class FigureFacing;

/// The civilian's flight: long strides, arms thrown up and waving, the body bobbing at every
/// step. He never stops while he exists, so the pose is a plain function of time.
class CivilianFigureAnimation : public FigureAnimation {
public:
    struct Limbs {
        FigureLimb farLeg, nearLeg, farArm, nearArm;
    };

    /// The pieces and the "Pose" node must outlive this component (they are the civilian's own).
    CivilianFigureAnimation(const FigureFacing& facing, engine::SceneObject& pose, float legLength, const Limbs& limbs);

    /// Seconds of one stride (two steps).
    static constexpr float strideSeconds = 0.42f;

protected:
    void onEnable() override { update(0.0f); }
    void update(float deltaTime) override;

private:
    const FigureFacing* facing_;
    engine::SceneObject* pose_;
    float legLength_;
    Limbs limbs_;
    float phase_ = 0.0f;
};

}  // namespace game
