/*
 * Feeds a script's actions into the input frame by frame. Each call of feed first frees what was
 * let go of in the last frame, then advances the gestures in progress, then starts the actions
 * that are due. A gesture records what is held down, and the Hold values of fingers, keys and
 * pointer decide whether the next action may start or has to wait.
 */
#include "platform/input/InputScriptPlayer.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/base/Log.hpp"
#include "platform/input/Input.hpp"

namespace engine {

InputScriptPlayer::InputScriptPlayer(InputScript script, Input& input) : script_(std::move(script)), input_(input) {
    // Taps and keys end on the next feed, so at most kMaxFingers drags carry over and
    // kMaxActionsPerFrame gestures join them: the vector never has to grow. Gestures point into
    // the actions of script_, which must therefore stay unchanged.
    gestures_.reserve(kMaxActionsPerFrame + kMaxFingers);
    input_.setFrameFeeder([this](double gameTime) { feed(gameTime); });
}

InputScriptPlayer::~InputScriptPlayer() {
    // Detached first, because the feeder captured `this`.
    input_.setFrameFeeder({});
    // A player stopped mid-gesture lets go, so no finger or key is left held down.
    for (const Gesture& gesture : gestures_) {
        if (gesture.action->kind == InputScript::ActionKind::KeyPress) {
            input_.feedKeyUp(gesture.action->key);
            continue;
        }
        // A cancelled touch carries no position, so the pointer is lifted where the input last had
        // it.
        input_.feedTouchCancel(gesture.finger);
        if (gesture.holdsPointer) input_.feedPointerUp(input_.pointerPosition());
    }
}

void InputScriptPlayer::feed(double gameTime) {
    // What was let go of in the last frame has been seen lifting by now: it may go down again.
    const auto settle = [](Hold& hold) {
        if (hold == Hold::Lifting) hold = Hold::Free;
    };
    std::for_each(fingers_.begin(), fingers_.end(), settle);
    std::for_each(keys_.begin(), keys_.end(), settle);
    settle(pointer_);

    gestures_.erase(
        std::remove_if(gestures_.begin(), gestures_.end(), [&](const Gesture& g) { return advance(g, gameTime); }),
        gestures_.end());
    const auto& actions = script_.actions();
    // The loop below stops at the first action that is refused, even if a later one could start,
    // so actions keep their order.
    startedThisFrame_ = 0;
    while (next_ < actions.size() && actions[next_].time <= gameTime && tryStart(actions[next_])) ++next_;
}

bool InputScriptPlayer::tryStart(const InputScript::Action& action) {
    if (startedThisFrame_ == kMaxActionsPerFrame) {
        warnOnce(warnedCrowdedFrame_, action,
                 fmt::format("more than {} actions fall in one frame; this one and those after it are played in the "
                             "frames that follow",
                             kMaxActionsPerFrame));
        return false;
    }
    if (!canStart(action)) return false;
    start(action);
    ++startedThisFrame_;
    return true;
}

bool InputScriptPlayer::canStart(const InputScript::Action& action) {
    switch (action.kind) {
        case InputScript::ActionKind::Tap:
        case InputScript::ActionKind::Drag:
            // A finger waits for the pointer it would press to come up, as the mouse would.
            if (pointer_ == Hold::Lifting) return false;
            if (freeFinger() >= 0) return true;
            warnOnce(
                warnedFingers_, action,
                fmt::format("all {} fingers are down; this one and those after it wait for one to lift", kMaxFingers));
            return false;
        // A key pressed in frame N lifts in N+1, so the same key can go down again in N+2 at the
        // earliest.
        case InputScript::ActionKind::KeyPress: return keys_[keyIndex(action.key)] == Hold::Free;
        case InputScript::ActionKind::Wheel: return true;
    }
    return true;
}

void InputScriptPlayer::warnOnce(bool& warned, const InputScript::Action& action, const std::string& what) {
    if (warned) return;
    warned = true;
    Log::warning("{}:{}: {}", script_.sourceName(), action.line, what);
}

void InputScriptPlayer::start(const InputScript::Action& action) {
    switch (action.kind) {
        case InputScript::ActionKind::Tap:
        case InputScript::ActionKind::Drag: startFinger(action); break;
        case InputScript::ActionKind::KeyPress:
            input_.feedKeyDown(action.key);
            keys_[keyIndex(action.key)] = Hold::Down;
            gestures_.push_back({&action, -1, false});
            break;
        case InputScript::ActionKind::Wheel: input_.feedWheel(action.notches); break;
    }
}

void InputScriptPlayer::startFinger(const InputScript::Action& action) {
    // canStart has made sure that a finger is free, so the index is not -1. One gesture at a time
    // holds the pointer: of two overlapping drags, the first moves it and the second moves just
    // its finger.
    const Gesture gesture{&action, freeFinger(), pointer_ == Hold::Free};
    fingers_[static_cast<std::size_t>(gesture.finger)] = Hold::Down;
    const glm::vec2 position = toScreen(action.from);
    input_.feedTouchDown(gesture.finger, position);
    if (gesture.holdsPointer) {
        input_.feedPointerDown(position);
        pointer_ = Hold::Down;
    }
    gestures_.push_back(gesture);
}

bool InputScriptPlayer::advance(const Gesture& gesture, double gameTime) {
    const InputScript::Action& action = *gesture.action;
    switch (action.kind) {
        case InputScript::ActionKind::KeyPress:
            input_.feedKeyUp(action.key);
            keys_[keyIndex(action.key)] = Hold::Lifting;
            return true;
        case InputScript::ActionKind::Tap: release(gesture, action.from); return true;
        case InputScript::ActionKind::Drag: {
            // Measured from the scripted time, not from when the drag really began, so one that
            // had to wait catches up. A duration of zero returns in the branch below and never
            // reaches the division.
            const double elapsed = gameTime - action.time;
            if (elapsed >= static_cast<double>(action.duration)) {
                release(gesture, action.to);
                return true;
            }
            const float along = static_cast<float>(elapsed / static_cast<double>(action.duration));
            // For `4 drag 270 800 270 300 0.5` at 4.2 s, `along` is 0.4 and the layout point is
            // (270, 600).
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
    // A drag's last move stopped short of the end, so the finger is brought there before it lifts.
    input_.feedTouchMove(gesture.finger, position);
    input_.feedTouchUp(gesture.finger, position);
    fingers_[static_cast<std::size_t>(gesture.finger)] = Hold::Lifting;
    if (gesture.holdsPointer) {
        input_.feedPointerUp(position);
        pointer_ = Hold::Lifting;
    }
}

int InputScriptPlayer::freeFinger() const {
    const auto free = std::find(fingers_.begin(), fingers_.end(), Hold::Free);
    return free == fingers_.end() ? -1 : static_cast<int>(free - fingers_.begin());
}

glm::vec2 InputScriptPlayer::toScreen(glm::vec2 layoutPoint) const {
    const glm::vec2 screen(static_cast<float>(input_.screenWidth()), static_cast<float>(input_.screenHeight()));
    // On a 1080 x 1920 screen both scales are 2, so layout (270, 700) becomes (540, 520): y is
    // flipped before it is scaled.
    const glm::vec2 scale = screen / InputScript::kLayoutSize;
    return {layoutPoint.x * scale.x, (InputScript::kLayoutSize.y - layoutPoint.y) * scale.y};
}

}  // namespace engine
