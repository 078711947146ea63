#include "figures/TopDownFigureAnimation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/animation/Animator.hpp"
#include "platform/drawing/Shape.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kStride = 0.1f;      // how far a foot steps ahead of the body
constexpr float kArmSwing = 0.06f;   // how far a walking arm swings
constexpr float kSwipe = 0.16f;      // how far a fighting arm lunges
constexpr float kKick = 0.08f;       // how far the gun jumps back on a shot
constexpr float kFlashShare = 0.5f;  // of the shot: the flash shows in its first half
constexpr float kFadeStart = 0.55f;  // of the death: the body lies, then fades

// Moves a part (a group built at the picture's origin) along the picture's y, forward.
void setForward(engine::SceneObject* part, float offset) {
    if (!part) return;
    const glm::vec3 at = part->localPosition();
    part->setLocalPosition({at.x, offset, at.z});
}

}  // namespace

TopDownFigureAnimation::TopDownFigureAnimation(const engine::Animator& animator, const Parts& parts, States states)
    : animator_(&animator), parts_(parts), states_(std::move(states)) {}

void TopDownFigureAnimation::onCreate() {
    if (!parts_.pose) return;
    parts_.pose->getComponentsInChildren(shapes_);
    if (parts_.pool) parts_.pool->getComponentsInChildren(shapes_);
    opacities_.reserve(shapes_.size());
    for (const engine::Shape* shape : shapes_) opacities_.push_back(shape->color.a);
}

void TopDownFigureAnimation::onEnable() {
    standing_ = false;
    fade(1.0f);
    if (parts_.pool) parts_.pool->setActive(false);
    if (parts_.pose) parts_.pose->setLocalScale(glm::vec3(1.0f));
    update(0.0f);
}

void TopDownFigureAnimation::update(float) {
    const std::string& state = animator_->currentState();
    const float t = animator_->normalisedTime();
    if (state == states_.death) {
        standing_ = false;
        die(t);
        showFlash(false);
        return;
    }
    const bool moving = state == states_.moving;
    const bool still = !moving && state != states_.fight && state != states_.shot;
    if (still && standing_) return;
    standing_ = still;
    step(moving ? t : 0.0f, moving ? kStride : 0.0f);
    if (state == states_.fight) {
        swingArms(kSwipe * std::abs(std::sin(kTau * t)));
    } else {
        swingArms(moving ? kArmSwing * std::sin(kTau * t) : 0.0f);
    }
    if (state == states_.shot) {
        kick(t);
    } else {
        kick(1.0f);
        showFlash(false);
    }
}

// The feet sit at y 0 in the picture: they step ahead and behind in turn.
void TopDownFigureAnimation::step(float phase, float stride) {
    const float swing = stride * std::sin(kTau * phase);
    setForward(parts_.leftFoot, swing);
    setForward(parts_.rightFoot, -swing);
}

void TopDownFigureAnimation::swingArms(float forward) {
    setForward(parts_.leftArm, forward);
    setForward(parts_.rightArm, -forward);
}

void TopDownFigureAnimation::kick(float t) {
    // A sharp kick in the first fifth of the shot, then the gun settles back.
    const float amount = t < 0.2f ? t / 0.2f : std::max(0.0f, 1.0f - (t - 0.2f) / 0.8f);
    setForward(parts_.aim, -kKick * amount);
    const bool flashing = t < kFlashShare && t < 1.0f && amount > 0.0f;
    showFlash(flashing);
}

// Knocked flat: the body spreads as it lies in its spreading blood, then both fade away.
void TopDownFigureAnimation::die(float t) {
    if (parts_.pool) {
        parts_.pool->setActive(true);
        parts_.pool->setLocalScale(glm::vec3(0.3f + 0.9f * std::min(1.0f, t / 0.4f)));
    }
    if (parts_.pose) {
        const float lying = std::min(1.0f, t / 0.3f);
        parts_.pose->setLocalScale({1.0f + 0.15f * lying, 1.0f + 0.35f * lying, 1.0f});
    }
    fade(t < kFadeStart ? 1.0f : std::max(0.0f, 1.0f - (t - kFadeStart) / (1.0f - kFadeStart)));
}

void TopDownFigureAnimation::showFlash(bool shown) {
    if (!parts_.flash || shown == flashShown_) return;
    flashShown_ = shown;
    parts_.flash->setActive(shown);
}

void TopDownFigureAnimation::fade(float opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    for (std::size_t i = 0; i < shapes_.size(); ++i) shapes_[i]->color.a = opacities_[i] * opacity;
}

}  // namespace game
