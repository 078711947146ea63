#include "figures/CivilianFigureAnimation.hpp"

#include <cmath>
#include <numbers>

#include "figures/FigureFacing.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;
constexpr float kStride = 38.0f * kDegree;   // the swing of a running leg
constexpr float kArmsUp = 150.0f * kDegree;  // arms thrown up over the head, a little forward
constexpr float kArmWave = 22.0f * kDegree;  // and waving, out of step with each other
constexpr float kBob = 0.035f;

}  // namespace

CivilianFigureAnimation::CivilianFigureAnimation(const FigureFacing& facing, engine::SceneObject& pose, float legLength,
                                                 const Limbs& limbs)
    : facing_(&facing), pose_(&pose), legLength_(legLength), limbs_(limbs) {}

void CivilianFigureAnimation::update(float deltaTime) {
    phase_ = std::fmod(phase_ + deltaTime / strideSeconds, 1.0f);
    const float facing = facing_->facing();
    const float swing = kStride * std::sin(kTau * phase_);
    limbs_.farLeg.pose(-swing, facing);
    limbs_.nearLeg.pose(swing, facing);
    limbs_.farArm.pose(kArmsUp + kArmWave * std::sin(2.0f * kTau * phase_), facing);
    limbs_.nearArm.pose(kArmsUp - kArmWave * std::sin(2.0f * kTau * phase_ + 1.0f), facing);
    // Spread legs lift the feet: the body drops to keep them on the street, and rises at each step.
    const float drop = legLength_ * (1.0f - std::cos(swing));
    const glm::vec3 at = pose_->localPosition();
    pose_->setLocalPosition({at.x, -drop + kBob * std::abs(std::cos(kTau * phase_)), at.z});
}

}  // namespace game
