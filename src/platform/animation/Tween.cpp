/*
 * Passes each option to the owning Tweens by handle and returns itself, so calls can be chained.
 */
#include "platform/animation/Tween.hpp"

#include <utility>

#include "platform/animation/Tweens.hpp"

namespace engine {

Tween& Tween::ease(Ease ease) {
    tweens_->setEase(handle_, ease);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> call) {
    tweens_->setCompletion(handle_, std::move(call));
    return *this;
}

}  // namespace engine
