#include "figures/HintBob.hpp"

#include <cmath>
#include <numbers>

#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void HintBob::onCreate() {
    widget_ = object().getComponent<engine::Widget>();
    restY_ = widget_ ? widget_->offset.y : object().localPosition().y;
}

void HintBob::update(float deltaTime) {
    time_ += deltaTime;
    if (time_ > period) time_ -= period;
    // A push toward the target and an ease back: |sin| taps like a finger.
    const float y = restY_ + amplitude * std::abs(std::sin(std::numbers::pi_v<float> * time_ / period));
    if (widget_) {
        widget_->offset.y = y;
        return;
    }
    glm::vec3 at = object().localPosition();
    at.y = y;
    object().setLocalPosition(at);
}

}  // namespace game
