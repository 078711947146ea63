/*
 * Steps a shared controller's state machine for one object, keeping only the parameter values, the
 * current state and the time spent in it. An update searches for a transition when `lookAgainAt_`
 * says one could hold, then adds the frame time and makes the end call of a clip that has
 * finished. Changes to a parameter or the state end in `lookAgain()`, which wakes a sleeping
 * animator and forces a fresh search. A looping state with nothing to wait for stops its updates
 * and derives its time from the scene's clock.
 */
#include "platform/animation/Animator.hpp"

#include <cmath>
#include <utility>

#include "platform/base/Log.hpp"
#include "platform/scene/Scene.hpp"

namespace engine {

// The value and end call arrays are sized here and indexed by the controller's parameter and state
// indices, so the controller must be complete before an animator is made from it.
Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)),
      values_(controller_->parameters().size(), 0),
      endCalls_(controller_->states().size()) {
    reset();  // readable before the object is first activated
}

// Resetting when going inactive, not when waking, keeps what a sibling sets in its own onEnable
// (components wake in the order they were added), and a pooled object still starts fresh.
void Animator::onDisable() { reset(); }

void Animator::reset() {
    const auto& parameters = controller_->parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) values_[i] = parameters[i].initial;
    enter(controller_->states().empty() ? AnimatorController::none : 0);
}

// --- parameters ----------------------------------------------------------------------------

int Animator::parameter(const std::string& name) const {
    const int index = controller_->parameterIndex(name);
    if (index == AnimatorController::none) Log::warning("Animator has no parameter \"{}\"", name);
    return index;
}

void Animator::setBool(const std::string& name, bool value) {
    // An unchanged value is not written, so setting the same flag every frame neither wakes a
    // sleeping animator nor costs a new search.
    if (const int index = parameter(name); index != AnimatorController::none && values_[index] != value) {
        values_[index] = value;
        lookAgain();
    }
}

bool Animator::getBool(const std::string& name) const {
    const int index = parameter(name);
    return index != AnimatorController::none && values_[index];
}

void Animator::setTrigger(const std::string& name) { setBool(name, true); }

void Animator::resetTrigger(const std::string& name) { setBool(name, false); }

// --- states --------------------------------------------------------------------------------

void Animator::play(const std::string& state) {
    const int index = controller_->stateIndex(state);
    if (index == AnimatorController::none) {
        Log::warning("Animator has no state \"{}\"", state);
        return;
    }
    enter(index);
}

void Animator::enter(int state) {
    lookAgain();  // wakes before the time is reset
    state_ = state;
    time_ = 0.0f;
    endCalled_ = false;
}

const std::string& Animator::currentState() const {
    static const std::string noState;
    return state_ == AnimatorController::none ? noState : controller_->states()[state_].name;
}

float Animator::normalisedTime() const {
    if (state_ == AnimatorController::none) return 0.0f;
    const AnimationClip& clip = controller_->states()[state_].clip;
    // Avoids dividing by zero: an empty looping clip stays at its start, any other counts as
    // finished.
    if (clip.length <= 0.0f) return clip.looping ? 0.0f : 1.0f;
    const float played = timeInState() / clip.length;
    // With a length of 0.8 and 2.0 seconds played, a looping clip gives 2.5 - 2 = 0.5 and one that
    // does not loop gives 1.
    return clip.looping ? played - std::floor(played) : std::min(played, 1.0f);
}

void Animator::setEndCall(const std::string& state, std::function<void()> call) {
    const int index = controller_->stateIndex(state);
    if (index == AnimatorController::none) {
        Log::warning("Animator has no state \"{}\"", state);
        return;
    }
    endCalls_[index] = std::move(call);
}

// --- the frame -----------------------------------------------------------------------------

void Animator::update(float deltaTime) {
    if (state_ == AnimatorController::none) return;
    if (time_ >= lookAgainAt_) {
        // At most one transition is taken per update. The state it enters is searched in the next
        // one, but already plays this frame's time below.
        if (const int next = chooseTransition(); next != AnimatorController::none)
            fire(controller_->transitions()[next]);
        else
            lookAgainAt_ = playedThrough() || !endMatters() ? std::numeric_limits<float>::infinity() : endTime();
    }
    time_ += deltaTime;
    const AnimationClip& clip = controller_->states()[state_].clip;
    if (clip.looping && lookAgainAt_ == std::numeric_limits<float>::infinity()) fallAsleep();
    if (clip.looping || endCalled_ || !playedThrough()) return;
    // Set before the call: if the call plays another state, `enter()` clears the flag for that
    // state, and setting it afterwards would suppress that state's own end call.
    endCalled_ = true;
    // A copy: the call may replace it, and may deactivate or destroy this animator's object.
    if (const std::function<void()> call = endCalls_[state_]) call();
}

void Animator::fallAsleep() {
    asleep_ = true;
    // `time_` already includes this frame, so counting starts from the current game time.
    sleptAt_ = scene().time().time();
    pauseUpdates();
}

void Animator::wake() {
    if (!asleep_) return;
    time_ += secondsAsleep();
    asleep_ = false;
    resumeUpdates();
}

float Animator::secondsAsleep() const {
    // The frame times its updates would have added: up to this frame's if its place in this
    // frame's updates has been passed, up to the last frame's if not (its update will add it).
    const Time& time = scene().time();
    // Asleep since 10.0 and asked at 12.0 in a frame of 0.1 seconds: 2.0 if this frame's update
    // place has passed, otherwise 1.9, as the coming update adds the last 0.1.
    const double counted = scene().updatePassed(*this) ? time.time() : time.time() - time.deltaTime();
    return static_cast<float>(counted - sleptAt_);
}

bool Animator::playedThrough() const {
    // Summed frame times fall a hair short of a clip's length: allow for it.
    return time_ >= endTime();
}

float Animator::endTime() const {
    const float length = controller_->states()[state_].clip.length;
    return length - 1e-5f * length;
}

// A transition from any state wins at once, while the first match from the current state is only
// remembered until the whole list is searched. With Walk to Attack at index 0 and any state to
// Death at index 1, both holding, the result is 1.
int Animator::chooseTransition() const {
    const auto& transitions = controller_->transitions();
    int fromCurrent = AnimatorController::none;
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorController::Transition& t = transitions[i];
        if (t.from == AnimatorController::none) {
            if (t.to != state_ && holds(t)) return static_cast<int>(i);
        } else if (fromCurrent == AnimatorController::none && t.from == state_ && holds(t)) {
            fromCurrent = static_cast<int>(i);
        }
    }
    return fromCurrent;
}

// Ignores the tests on purpose: a parameter that changes later forces a search by itself, so only
// the clip's end needs a time to wait for.
bool Animator::endMatters() const {
    for (const AnimatorController::Transition& t : controller_->transitions())
        if (t.atEnd && (t.from == state_ || (t.from == AnimatorController::none && t.to != state_))) return true;
    return false;
}

// With no tests the loop passes, so the transition holds at once, or as soon as the clip has
// played through if it waits for the end.
bool Animator::holds(const AnimatorController::Transition& transition) const {
    if (transition.atEnd && !playedThrough()) return false;
    for (const AnimatorController::Test& test : transition.tests)
        if (static_cast<bool>(values_[test.parameter]) != test.value) return false;
    return true;
}

void Animator::fire(const AnimatorController::Transition& transition) {
    const auto& parameters = controller_->parameters();
    // Cleared directly rather than through `setBool()`, since `enter()` forces a new search
    // anyway.
    for (const AnimatorController::Test& test : transition.tests)
        if (parameters[test.parameter].type == AnimatorController::ParameterType::Trigger) values_[test.parameter] = 0;
    enter(transition.to);
}

}  // namespace engine
