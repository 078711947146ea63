/*
 * Plays timed script actions as touch, pointer, key and wheel feeds, a step at a time. Each call
 * of `feed` first moves on the gestures already running, then starts the actions that have come
 * due. `next_` marks the first action not yet started, which relies on the list being sorted by
 * time. Gestures point into the list owned by `script_`, so that list must not change while any
 * are running.
 */
#include "platform/input/InputScriptPlayer.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/input/Input.hpp"

namespace engine {

InputScriptPlayer::InputScriptPlayer(InputScript script, Input& input) : script_(std::move(script)), input_(input) {
    gestures_.reserve(8);
    input_.setFrameFeeder([this](double gameTime) { feed(gameTime); });
}

InputScriptPlayer::~InputScriptPlayer() {
    // Detach first: the feeder captured `this` and must not be called once the player is gone.
    input_.setFrameFeeder({});
    // A player stopped mid-gesture lets go, so no finger or key is left held down.
    for (const Gesture& gesture : gestures_) {
        if (gesture.action->kind == InputScript::ActionKind::KeyPress) {
            input_.feedKeyUp(gesture.action->key);
            continue;
        }
        input_.feedTouchCancel(gesture.finger);
        if (gesture.holdsPointer) input_.feedPointerUp(input_.pointerPosition());
    }
}

void InputScriptPlayer::feed(double gameTime) {
    // Gestures begun in earlier frames go on first, so a release frees its finger for new ones.
    gestures_.erase(std::remove_if(gestures_.begin(), gestures_.end(),
                                   [&](const Gesture& g) { return advance(g, gameTime); }),
                    gestures_.end());
    // One long frame can start several actions. As starting comes after advancing, a tap begun
    // here is released by the next call at the earliest, so down and up fall in separate frames.
    const auto& actions = script_.actions();
    while (next_ < actions.size() && actions[next_].time <= gameTime) start(actions[next_++]);
}

void InputScriptPlayer::start(const InputScript::Action& action) {
    switch (action.kind) {
        case InputScript::ActionKind::Tap:
        case InputScript::ActionKind::Drag: startFinger(action); break;
        case InputScript::ActionKind::KeyPress:
            input_.feedKeyDown(action.key);
            // Finger -1 never matches the ids `freeFinger` hands out, which count from 0, so held
            // keys use up no finger.
            gestures_.push_back({&action, -1, false});
            break;
        case InputScript::ActionKind::Wheel: input_.feedWheel(action.notches); break;
    }
}

void InputScriptPlayer::startFinger(const InputScript::Action& action) {
    // Both queries scan `gestures_`, so they must run before this gesture is added to it.
    const Gesture gesture{&action, freeFinger(), !pointerTaken()};
    const glm::vec2 position = toScreen(action.from);
    input_.feedTouchDown(gesture.finger, position);
    if (gesture.holdsPointer) input_.feedPointerDown(position);
    gestures_.push_back(gesture);
}

bool InputScriptPlayer::advance(const Gesture& gesture, double gameTime) {
    const InputScript::Action& action = *gesture.action;
    switch (action.kind) {
        case InputScript::ActionKind::KeyPress: input_.feedKeyUp(action.key); return true;
        case InputScript::ActionKind::Tap: release(gesture, action.from); return true;
        case InputScript::ActionKind::Drag: {
            const double elapsed = gameTime - action.time;
            // Testing this before the division also covers a zero duration, which ends here
            // instead of dividing by zero.
            if (elapsed >= static_cast<double>(action.duration)) {
                release(gesture, action.to);
                return true;
            }
            // Progress counts from the scripted time, not from the frame that began the drag. A
            // 0.5 s drag from y 800 to 300 due at 4 s is at 0.4 of its way at 4.2 s, so y is 600.
            const float along = static_cast<float>(elapsed / static_cast<double>(action.duration));
            const glm::vec2 position = toScreen(glm::mix(action.from, action.to, glm::clamp(along, 0.0f, 1.0f)));
            input_.feedTouchMove(gesture.finger, position);
            if (gesture.holdsPointer) input_.feedPointerMove(position);
            return false;
        }
        case InputScript::ActionKind::Wheel: return true;
    }
    return true;
}

void InputScriptPlayer::release(const Gesture& gesture, glm::vec2 layoutPoint) {
    const glm::vec2 position = toScreen(layoutPoint);
    // The last move fed may have stopped short of the end point, so the finger is brought there
    // before it lifts.
    input_.feedTouchMove(gesture.finger, position);
    input_.feedTouchUp(gesture.finger, position);
    if (gesture.holdsPointer) input_.feedPointerUp(position);
}

int InputScriptPlayer::freeFinger() const {
    int finger = 0;
    while (std::any_of(gestures_.begin(), gestures_.end(), [finger](const Gesture& g) { return g.finger == finger; }))
        ++finger;
    return finger;
}

bool InputScriptPlayer::pointerTaken() const {
    return std::any_of(gestures_.begin(), gestures_.end(), [](const Gesture& g) { return g.holdsPointer; });
}

glm::vec2 InputScriptPlayer::toScreen(glm::vec2 layoutPoint) const {
    const glm::vec2 screen(static_cast<float>(input_.screenWidth()), static_cast<float>(input_.screenHeight()));
    // Each axis scales on its own. On a 1080 x 1920 screen, layout point (270, 700) becomes (540,
    // 520): x is 270 * 2, y is (960 - 700) * 2.
    const glm::vec2 scale = screen / InputScript::kLayoutSize;
    return {layoutPoint.x * scale.x, (InputScript::kLayoutSize.y - layoutPoint.y) * scale.y};
}

}  // namespace engine
