#include "figures/CopFigureAnimation.hpp"

#include <cmath>
#include <numbers>

#include "figures/CopFigure.hpp"
#include "figures/FigureFacing.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;
constexpr float kStance = 5.0f * kDegree;   // feet a little apart while standing
constexpr float kStride = 34.0f * kDegree;  // the swing of a running leg
constexpr float kBreath = 0.008f;           // how far the chest rises while idle
constexpr float kKick = 0.07f;              // how far the gun jumps back on a shot
constexpr float kFlashShare = 0.5f;         // of the shot: the flash shows in its first half

void setXY(engine::SceneObject& object, float x, float y) { object.setLocalPosition({x, y, object.localPosition().z}); }

// Legs spread apart lift the feet: the body drops so that they stay on the floor.
float dropFor(float legAngle) { return CopFigure::legLength * (1.0f - std::cos(legAngle)); }

}  // namespace

CopFigureAnimation::CopFigureAnimation(const engine::Animator& animator, const FigureFacing& facing,
                                       engine::SceneObject& pose, engine::SceneObject& aim,
                                       engine::SceneObject& muzzleFlash, FigureLimb farLeg, FigureLimb nearLeg)
    : animator_(&animator),
      facing_(&facing),
      pose_(&pose),
      aim_(&aim),
      flash_(&muzzleFlash),
      farLeg_(farLeg),
      nearLeg_(nearLeg) {}

void CopFigureAnimation::update(float) {
    const std::string& state = animator_->currentState();
    const float t = animator_->normalisedTime();
    const float facing = facing_->facing();
    if (state == CopFigure::runState) {
        run(t, facing);
    } else {
        stand(state == CopFigure::idleState ? t : 0.0f, facing);
    }
    if (state == CopFigure::shootState)
        shoot(t);
    else
        showFlash(false);
}

void CopFigureAnimation::stand(float phase, float facing) {
    farLeg_.pose(-kStance, facing);
    nearLeg_.pose(kStance, facing);
    setXY(*pose_, 0.0f, kBreath * std::sin(kTau * phase) - dropFor(kStance));
    setXY(*aim_, 0.0f, 0.0f);
}

void CopFigureAnimation::shoot(float t) {
    // A sharp kick in the first fifth of the shot, then the gun settles back.
    const float kick = t < 0.2f ? t / 0.2f : 1.0f - (t - 0.2f) / 0.8f;
    setXY(*aim_, -kKick * kick, 0.25f * kKick * kick);
    const bool flashing = t < kFlashShare;
    showFlash(flashing);
    if (flashing) {
        const float size = 1.25f - 0.7f * (t / kFlashShare);
        flash_->setLocalScale({size, size, 1.0f});
    }
}

void CopFigureAnimation::run(float phase, float facing) {
    const float swing = kStride * std::sin(kTau * phase);
    farLeg_.pose(-swing, facing);
    nearLeg_.pose(swing, facing);
    // Two steps a stride: the body bobs twice.
    setXY(*pose_, 0.0f, -dropFor(swing) + 0.02f * std::abs(std::cos(kTau * phase)));
    setXY(*aim_, 0.0f, 0.015f * std::sin(2.0f * kTau * phase));
    showFlash(false);
}

void CopFigureAnimation::showFlash(bool shown) {
    if (shown == flashShown_) return;
    flashShown_ = shown;
    flash_->setActive(shown);
}

}  // namespace game
