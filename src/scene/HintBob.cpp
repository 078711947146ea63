#include "scene/HintBob.hpp"

#include <cmath>
#include <numbers>

#include "platform/scene/SceneObject.hpp"

namespace game {

void HintBob::onCreate() { restY_ = object().localPosition().y; }

void HintBob::update(float deltaTime) {
    time_ += deltaTime;
    if (time_ > period) time_ -= period;
    glm::vec3 at = object().localPosition();
    // A push toward the target and an ease back: |sin| taps like a finger.
    at.y = restY_ + amplitude * std::abs(std::sin(std::numbers::pi_v<float> * time_ / period));
    object().setLocalPosition(at);
}

}  // namespace game
