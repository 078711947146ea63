/*
 * Advances game and real time from one clamped step: at default settings, a 0.5 s stall adds 0.1 s
 * to each.
 */
#include "platform/scene/Time.hpp"

#include <algorithm>

namespace engine {

void Time::advance(float realSeconds) {
    ++frameCount_;
    unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, maxDeltaTime_);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
}

}  // namespace engine
