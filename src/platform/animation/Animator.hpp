#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.hpp"
#include "platform/scene/Component.hpp"

namespace engine {

/// Plays an `AnimatorController` on its object: holds the parameter values, the current state
/// and how far its clip has played. Other components read the state and its time to pose
/// their shapes (a zombie's arms, a cop's muzzle flash).
///
/// Each update (with the scaled frame time, so a paused game holds every pose) first takes a
/// transition if one holds, then plays the clip on. When a clip that does not loop reaches
/// its end, the state's end call is made, once per play of the state.
///
/// Every time the animator is disabled (its object deactivated, a zombie going back to its pool)
/// it goes back to the entry state at time 0 with every parameter at its initial value, so the
/// next use starts fresh while what other components set in their onEnable stays.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /// Parameters by name. An unknown name is logged as a warning and ignored (reads false).
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    /// Sets a trigger: it stays set until a transition that tests it fires, or it is reset.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);

    /// Starts the named state from its beginning, whatever is playing.
    void play(const std::string& state);
    /// Name of the state playing (empty if the controller has no states).
    const std::string& currentState() const;
    bool isInState(const std::string& state) const { return currentState() == state; }
    /// How far the current clip has played, from 0 to 1; a looping clip counts its current loop.
    float normalisedTime() const;
    /// Seconds since the current state started: the frame times of the updates made in it.
    float timeInState() const { return asleep_ ? time_ + secondsAsleep() : time_; }

    /// Makes `call` each time the named state's clip (which must not loop) reaches its end.
    /// The call may deactivate or destroy the object, or play another state.
    void setEndCall(const std::string& state, std::function<void()> call);

    const AnimatorController& controller() const { return *controller_; }

protected:
    void onDisable() override;
    void update(float deltaTime) override;

private:
    void reset();
    int parameter(const std::string& name) const;
    bool playedThrough() const;
    /// The time in the current state from which its clip counts as played through.
    float endTime() const;
    void lookAgain() {
        wake();
        lookAgainAt_ = -std::numeric_limits<float>::infinity();
    }
    // A looping clip with no transition left to look for needs nothing but its time counted:
    // the animator stops its updates (most walking zombies of a tall building) and counts the
    // game time that passes instead, until something changes.
    void fallAsleep();
    void wake();
    float secondsAsleep() const;
    int chooseTransition() const;
    /// True when a transition that may leave the current state waits for its clip's end.
    bool endMatters() const;
    bool holds(const AnimatorController::Transition& transition) const;
    void fire(const AnimatorController::Transition& transition);
    void enter(int state);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<char, ArenaAllocator<char>> values_;  // per parameter (not vector<bool>: plain bytes read fast)
    std::vector<std::function<void()>> endCalls_;     // per state
    int state_ = AnimatorController::none;
    float time_ = 0.0f;
    bool endCalled_ = false;
    // Which transition holds depends only on the state, the parameters and whether the clip
    // has played through. After a look that found none, nothing is looked at again until one
    // of those changes: the time in the state at which the clip counts as played through (when
    // a transition waits for it), or at once (-infinity) after a parameter or the state changed.
    float lookAgainAt_ = -std::numeric_limits<float>::infinity();
    bool asleep_ = false;
    double sleptAt_ = 0.0;  // the game time of the last update before falling asleep
};

}  // namespace engine
