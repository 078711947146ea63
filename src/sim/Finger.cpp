/*
 * Feeds the input touches: a tap goes down and up within one call, a drag moves one step per
 * follow. Gestures share one finger id and one drag state, so callers check busy before starting
 * another.
 */
#include "sim/Finger.hpp"

#include <algorithm>

#include "platform/input/Input.hpp"

namespace game {

bool Finger::busy(const engine::Input& input) const { return dragging_ || input.touchCount() > 0; }

void Finger::tap(engine::Input& input, glm::vec2 point) {
    input.feedTouchDown(fingerId, point);
    input.feedTouchUp(fingerId, point);
    ++gestures_;
}

void Finger::drag(engine::Input& input, glm::vec2 from, glm::vec2 to, int frames) {
    input.feedTouchDown(fingerId, from);
    from_ = from;
    to_ = to;
    // At least 1, because follow divides by it.
    frames_ = std::max(1, frames);
    step_ = 0;
    dragging_ = true;
    ++gestures_;
}

void Finger::scroll(engine::Input& input, glm::vec2 from, bool up) {
    drag(input, from, from + glm::vec2(0.0f, up ? -strokePixels : strokePixels), strokeFrames);
}

void Finger::follow(engine::Input& input) {
    if (!dragging_) return;
    ++step_;
    const float done = static_cast<float>(step_) / static_cast<float>(frames_);
    const glm::vec2 at = from_ + (to_ - from_) * std::min(done, 1.0f);
    // With 4 frames, moves land at 1/4, 1/2 and 3/4 of the way, and the fourth call lifts at the
    // end point.
    if (step_ < frames_) {
        input.feedTouchMove(fingerId, at);
    } else {
        input.feedTouchUp(fingerId, at);
        dragging_ = false;
    }
}

}  // namespace game
