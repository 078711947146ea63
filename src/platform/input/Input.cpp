/*
 * Turns input events that arrive between frames into one steady picture per frame. The feed
 * methods only append to a queue; beginFrame, run by the scene in its input stage, clears the last
 * frame's one-frame states and then applies the queue in order. An event that would overwrite
 * something the game has yet to see is refused and put back, and it blocks later events of the
 * same finger, button or key, so their order survives. Touch movement is worked out last, once the
 * positions are final.
 */
#include "platform/input/Input.hpp"

#include <algorithm>

#include "platform/scene/Scene.hpp"

namespace engine {
namespace {

// Starting capacities, not limits: beyond them the vectors simply grow.
constexpr std::size_t kExpectedFingers = 10;
constexpr std::size_t kExpectedEventsPerFrame = 64;

bool hasEnded(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

Input::Input(Scene& scene) : scene_(scene) {
    queue_.reserve(kExpectedEventsPerFrame);
    frameEvents_.reserve(kExpectedEventsPerFrame);
    blockedFingers_.reserve(kExpectedFingers);
    touches_.reserve(kExpectedFingers);
    // The callback holds this object's address, so the object must stay alive and in place for as
    // long as the scene can run it.
    scene.runEachFrame(FrameStage::Input, [this](float) { beginFrame(); });
}

void Input::beginFrame() {
    // Scripts run on real (unscaled) time, so a script can still close a popup that paused the game.
    if (frameFeeder_) frameFeeder_(scene_.time().unscaledTime());
    startTouchFrame();
    startButtonFrame();
    wheelDelta_ = 0.0f;

    // Blocks last for one pass only: an event put back last frame gets a fresh try now, ahead of
    // anything fed since.
    blockedFingers_.clear();
    pointerBlocked_ = false;
    keyBlocked_.fill(false);
    // The swap empties the queue before the loop, so refused events can be pushed to it without
    // disturbing the vector being walked.
    frameEvents_.swap(queue_);
    queue_.clear();
    // An event that would hide what happened earlier in this frame waits for the next frame,
    // and so does everything fed after it for the same finger, button or key.
    for (const Event& event : frameEvents_) {
        // The block is checked first, so a blocked event changes nothing. Take down, up, down of
        // one key in a single frame: the up is refused, and without the block the second down
        // would be swallowed as a repeat, leaving the key released next frame although it is held.
        if (isBlocked(event) || !apply(event)) {
            block(event);
            queue_.push_back(event);
        }
    }
    frameEvents_.clear();
    finishTouchFrame();
}

// --- feeding ---------------------------------------------------------------------------------

void Input::feedTouchDown(int fingerId, glm::vec2 position) { push({EventType::TouchDown, fingerId, position}); }
void Input::feedTouchMove(int fingerId, glm::vec2 position) { push({EventType::TouchMove, fingerId, position}); }
void Input::feedTouchUp(int fingerId, glm::vec2 position) { push({EventType::TouchUp, fingerId, position}); }
void Input::feedTouchCancel(int fingerId) { push({EventType::TouchCancel, fingerId, {}}); }
void Input::feedPointerDown(glm::vec2 position) { push({EventType::PointerDown, 0, position}); }
void Input::feedPointerMove(glm::vec2 position) { push({EventType::PointerMove, 0, position}); }
void Input::feedPointerUp(glm::vec2 position) { push({EventType::PointerUp, 0, position}); }
void Input::feedKeyDown(Key key) { push({EventType::KeyDown, static_cast<int>(key), {}}); }
void Input::feedKeyUp(Key key) { push({EventType::KeyUp, static_cast<int>(key), {}}); }
void Input::feedWheel(float notches) { push({EventType::Wheel, 0, {notches, 0.0f}}); }
void Input::feedScreenSize(int widthPixels, int heightPixels) {
    // The size travels as floats, exact up to 16,777,216 pixels a side.
    push({EventType::ScreenSize, 0, {static_cast<float>(widthPixels), static_cast<float>(heightPixels)}});
}

// --- the frame -------------------------------------------------------------------------------

void Input::startTouchFrame() {
    // A finished touch is reported for one frame, then it is gone.
    touches_.erase(
        std::remove_if(touches_.begin(), touches_.end(), [](const TouchRecord& r) { return hasEnded(r.touch.phase); }),
        touches_.end());
    for (TouchRecord& record : touches_) {
        record.touch.phase = TouchPhase::Stationary;  // until an event says otherwise
        // Taken before any event is applied: it is the base that finishTouchFrame measures from.
        record.previousPosition = record.touch.position;
        record.touch.deltaPosition = glm::vec2(0.0f);
    }
}

// Held survives the frame change. Clearing down and up is what lets a release or press refused
// last frame go through now.
void Input::startButtonFrame() {
    pointer_.down = pointer_.up = false;
    for (ButtonState& key : keys_) key.down = key.up = false;
}

// Several moves add up to one delta: from x 10 through 14 to 19 gives 9. A touch that began in
// this frame keeps zero even if it has moved since, and the next frame measures from where it
// ended up.
void Input::finishTouchFrame() {
    for (TouchRecord& record : touches_)
        if (record.touch.phase != TouchPhase::Began)
            record.touch.deltaPosition = record.touch.position - record.previousPosition;
}

bool Input::apply(const Event& event) {
    switch (event.type) {
        case EventType::TouchDown:
        case EventType::TouchMove:
        case EventType::TouchUp:
        case EventType::TouchCancel: return applyTouch(event);
        case EventType::PointerDown:
            // A refused press leaves the position alone too, so the pointer does not jump ahead of
            // its click.
            if (!applyButton(pointer_, true)) return false;
            pointer_.position = event.value;
            return true;
        case EventType::PointerUp:
            if (!applyButton(pointer_, false)) return false;
            pointer_.position = event.value;
            return true;
        case EventType::PointerMove: pointer_.position = event.value; return true;
        // The index is not checked here: kKeyCount must cover the largest Key value.
        case EventType::KeyDown: return applyButton(keys_[static_cast<std::size_t>(event.id)], true);
        case EventType::KeyUp: return applyButton(keys_[static_cast<std::size_t>(event.id)], false);
        case EventType::Wheel: wheelDelta_ += event.value.x; return true;
        case EventType::ScreenSize:
            screenWidth_ = static_cast<int>(event.value.x);
            screenHeight_ = static_cast<int>(event.value.y);
            return true;
    }
    return true;
}

bool Input::applyTouch(const Event& event) {
    TouchRecord* record = findTouch(event.id);
    if (event.type == EventType::TouchDown) {
        if (!record) {
            touches_.push_back({Touch{event.id, TouchPhase::Began, event.value, glm::vec2(0.0f)}, event.value});
            return true;
        }
        if (hasEnded(record->touch.phase)) return false;  // a new touch of a finger that just lifted
        // A second press of a finger that is already down: nothing new, except where it is.
    } else if (!record || hasEnded(record->touch.phase)) {
        return true;  // movement or release of a finger that is not down
    }

    Touch& touch = record->touch;
    switch (event.type) {
        case EventType::TouchDown:
        case EventType::TouchMove:
            // A move to the same spot leaves the touch stationary, and a new touch stays Began
            // however far it moves in its first frame.
            if (touch.phase != TouchPhase::Began && event.value != touch.position) touch.phase = TouchPhase::Moved;
            touch.position = event.value;
            return true;
        case EventType::TouchUp:
        case EventType::TouchCancel:
            if (touch.phase == TouchPhase::Began) return false;  // the press is reported first
            touch.phase = event.type == EventType::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            // A cancel carries no position, so the last known one stands.
            if (event.type == EventType::TouchUp) touch.position = event.value;
            return true;
        default: return true;
    }
}

// Two quick taps fed in one frame spread over four: down, up, down, up. A press while held, or a
// release while not held, changes nothing but counts as applied, so it is not queued again.
bool Input::applyButton(ButtonState& button, bool pressed) {
    if (pressed) {
        if (button.up) return false;  // released in this frame: the new press shows next frame
        if (!button.held) button.down = button.held = true;
    } else {
        if (button.down) return false;  // pressed in this frame: the release shows next frame
        if (button.held) {
            button.held = false;
            button.up = true;
        }
    }
    return true;
}

// The pointer is good only until touches_ grows or loses an entry.
Input::TouchRecord* Input::findTouch(int fingerId) {
    for (TouchRecord& record : touches_)
        if (record.touch.fingerId == fingerId) return &record;
    return nullptr;
}

bool Input::isBlocked(const Event& event) const {
    switch (event.type) {
        case EventType::TouchDown:
        case EventType::TouchMove:
        case EventType::TouchUp:
        case EventType::TouchCancel:
            return std::find(blockedFingers_.begin(), blockedFingers_.end(), event.id) != blockedFingers_.end();
        case EventType::PointerDown:
        case EventType::PointerMove:
        case EventType::PointerUp: return pointerBlocked_;
        case EventType::KeyDown:
        case EventType::KeyUp: return keyBlocked_[static_cast<std::size_t>(event.id)];
        case EventType::Wheel:
        // These never wait: wheel steps add up, and the latest screen size wins.
        case EventType::ScreenSize: return false;
    }
    return false;
}

void Input::block(const Event& event) {
    switch (event.type) {
        case EventType::TouchDown:
        case EventType::TouchMove:
        case EventType::TouchUp:
        case EventType::TouchCancel:
            if (!isBlocked(event)) blockedFingers_.push_back(event.id);
            break;
        case EventType::PointerDown:
        case EventType::PointerMove:
        case EventType::PointerUp: pointerBlocked_ = true; break;
        case EventType::KeyDown:
        case EventType::KeyUp: keyBlocked_[static_cast<std::size_t>(event.id)] = true; break;
        case EventType::Wheel:
        case EventType::ScreenSize: break;
    }
}

}  // namespace engine
