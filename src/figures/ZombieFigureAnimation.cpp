#include "figures/ZombieFigureAnimation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "figures/FigureFacing.hpp"
#include "figures/ZombieFigure.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/drawing/ParticleBurst.hpp"
#include "platform/drawing/Shape.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTau = 2.0f * kPi;
constexpr float kDegree = kPi / 180.0f;

// The swipe of one arm over a fight cycle: a slow wind-up, a quick slash, a recovery.
constexpr float kSwipeRest = 85.0f, kSwipeRaised = 150.0f, kSwipeSlashed = 25.0f;
constexpr float kWindUpEnd = 0.5f, kSlashEnd = 0.68f;
constexpr float kLunge = 0.06f;  // the body follows the slash forward

// The death, in shares of its clip: knocked back, a fall on the face, a bounce, a fade.
constexpr float kJoltEnd = 0.12f, kFallEnd = 0.62f, kBounceEnd = 0.72f, kFadeStart = 0.7f;
constexpr float kJolt = 10.0f * kDegree;
constexpr float kLying = -88.0f * kDegree;
constexpr float kBounce = 5.0f * kDegree;

float mix(float a, float b, float t) { return a + (b - a) * t; }

float swipe(float u) {
    if (u < kWindUpEnd) {
        const float t = u / kWindUpEnd;
        return mix(kSwipeRest, kSwipeRaised, 1.0f - (1.0f - t) * (1.0f - t));
    }
    if (u < kSlashEnd) {
        const float t = (u - kWindUpEnd) / (kSlashEnd - kWindUpEnd);
        return mix(kSwipeRaised, kSwipeSlashed, t * t);
    }
    return mix(kSwipeSlashed, kSwipeRest, (u - kSlashEnd) / (1.0f - kSlashEnd));
}

float lungeOf(float u) {
    if (u < kWindUpEnd) return 0.0f;
    if (u < kSlashEnd) return (u - kWindUpEnd) / (kSlashEnd - kWindUpEnd);
    return 1.0f - (u - kSlashEnd) / (1.0f - kSlashEnd);
}

}  // namespace

ZombieFigureAnimation::ZombieFigureAnimation(const engine::Animator& animator, FigureFacing& facing,
                                             engine::SceneObject& pose, engine::ParticleBurst& blood,
                                             const Motion& motion, const Limbs& limbs)
    : animator_(&animator), facing_(&facing), pose_(&pose), blood_(&blood), motion_(motion), limbs_(limbs) {}

void ZombieFigureAnimation::onCreate() {
    pose_->getComponentsInChildren(shapes_);
    opacities_.reserve(shapes_.size());
    for (const engine::Shape* shape : shapes_) opacities_.push_back(shape->color.a);
}

void ZombieFigureAnimation::onEnable() {
    // Nobody sees it: the first drawn frame's update stands it up (it fades in and untilts the
    // living, and FigureFacing places the picture).
    if (!scene().drawn()) return;
    // A zombie back from its pool stands up again, whole and opaque.
    fade(1.0f);
    facing_->tilt = 0.0f;
    facing_->apply();
    update(0.0f);
}

void ZombieFigureAnimation::update(float) {
    const std::string& state = animator_->currentState();
    const float t = animator_->normalisedTime();
    const float facing = facing_->facing();
    if (state == ZombieFigure::deathState) {
        die(t, facing);
    } else {
        if (opacity_ != 1.0f) fade(1.0f);
        facing_->tilt = 0.0f;
        if (state == ZombieFigure::meleeState)
            fight(t, facing);
        else
            walk(t, facing);
    }
    // Blood sprays out of the back, away from the shot.
    blood_->direction = {-0.75f * facing, 0.66f, 0.0f};
}

void ZombieFigureAnimation::walk(float phase, float facing) {
    const float s = std::sin(kTau * phase);
    const float leg = motion_.stride * kDegree * s;
    limbs_.farLeg.pose(-leg, facing);
    limbs_.nearLeg.pose(leg, facing);
    limbs_.farArm.pose((motion_.farArmRest + motion_.armSwing * s) * kDegree, facing);
    limbs_.nearArm.pose((motion_.nearArmRest - motion_.armSwing * s) * kDegree, facing);
    // Legs spread apart lift the feet: the body drops so that they stay on the floor.
    placePose(0.0f, -motion_.legLength * (1.0f - std::cos(leg)));
}

void ZombieFigureAnimation::fight(float phase, float facing) {
    constexpr float farStance = -12.0f * kDegree, nearStance = 16.0f * kDegree;
    limbs_.farLeg.pose(farStance, facing);
    limbs_.nearLeg.pose(nearStance, facing);
    const float other = phase + 0.5f - std::floor(phase + 0.5f);
    limbs_.nearArm.pose(swipe(phase) * kDegree, facing);
    limbs_.farArm.pose(swipe(other) * kDegree, facing);
    const float lunge = kLunge * std::max(lungeOf(phase), lungeOf(other));
    placePose(lunge, -motion_.legLength * (1.0f - std::cos(nearStance)));
}

void ZombieFigureAnimation::die(float t, float facing) {
    float tilt = kLying;
    float fall = 1.0f;  // how far down the body has come, 0 to 1
    if (t < kJoltEnd) {
        tilt = kJolt * (t / kJoltEnd);
        fall = 0.0f;
    } else if (t < kFallEnd) {
        fall = (t - kJoltEnd) / (kFallEnd - kJoltEnd);
        fall *= fall;  // it gathers speed as it goes
        tilt = mix(kJolt, kLying, fall);
    } else if (t < kBounceEnd) {
        tilt = kLying + kBounce * std::sin(kPi * (t - kFallEnd) / (kBounceEnd - kFallEnd));
    }
    // The legs fold back a little: a foot swung forward would dig into the floor.
    limbs_.farLeg.pose(-4.0f * kDegree, facing);
    limbs_.nearLeg.pose(-12.0f * kDegree * fall, facing);
    // The arms fly up over the head and end up stretched out on the floor ahead.
    limbs_.farArm.pose(mix(motion_.farArmRest, 155.0f, fall) * kDegree, facing);
    limbs_.nearArm.pose(mix(motion_.nearArmRest, 168.0f, fall) * kDegree, facing);
    // Lying on its front, the body rests on its belly, not on its toes: lift it straight up
    // (the offset is in the tilted picture's own axes, whichever way it faces).
    const float lift = motion_.lieLift * fall;
    placePose(lift * std::sin(tilt), lift * std::cos(tilt));
    facing_->tilt = tilt;
    facing_->apply();
    fade(t < kFadeStart ? 1.0f : std::max(0.0f, 1.0f - (t - kFadeStart) / (1.0f - kFadeStart)));
}

void ZombieFigureAnimation::placePose(float x, float y) { pose_->setLocalPosition({x, y, pose_->localPosition().z}); }

void ZombieFigureAnimation::fade(float opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    for (std::size_t i = 0; i < shapes_.size(); ++i) shapes_[i]->color.a = opacities_[i] * opacity;
}

}  // namespace game
