#pragma once
#include <string>
#include <vector>

namespace engine {

/// One animation: its name, how long it plays in seconds and whether it starts over at its end.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool looping = true;
};

/// The shared description of an animation state machine: its parameters, its states with
/// their clips and the transitions between them. A template builds one and every copy's
/// `Animator` plays it; it is not changed once animators use it.
///
///     auto zombie = std::make_shared<engine::AnimatorController>();
///     zombie->addBool("Dead").addBool("Melee")
///         .addState("Walk", {"Walk", 1.0f, true})   // the first state is the entry state
///         .addState("Attack", {"Attack", 0.8f, true})
///         .addState("Death", {"Death", 1.2f, false})
///         .addTransitionFromAnyState("Death", {{"Dead", true}})
///         .addTransition("Walk", "Attack", {{"Melee", true}})
///         .addTransition("Attack", "Walk", {{"Melee", false}});
///
/// Each frame the animator takes the first transition whose conditions all hold: those from
/// any state first, then those from the current state, each in the order they were added.
/// A transition from any state never leads into the state already playing; one added from a
/// state to itself starts that state over. A transition that fires consumes the triggers it
/// tests. Mistakes (an unknown state or parameter, a name given twice) are logged as errors
/// and the piece is left out.
class AnimatorController {
public:
    enum class ParameterType { Bool, Trigger };

    /// Holds when the parameter has `value`; a trigger condition holds while the trigger is set.
    struct Condition {
        std::string parameter;
        bool value = true;
    };

    AnimatorController& addBool(const std::string& name, bool initial = false);
    AnimatorController& addTrigger(const std::string& name);
    /// Adds a state that plays `clip`. The first state added is the entry state.
    AnimatorController& addState(const std::string& name, const AnimationClip& clip);
    /// From state `from` to state `to` as soon as every condition holds.
    AnimatorController& addTransition(const std::string& from, const std::string& to,
                                      const std::vector<Condition>& conditions);
    /// From whatever state is playing to `to` as soon as every condition holds.
    AnimatorController& addTransitionFromAnyState(const std::string& to, const std::vector<Condition>& conditions);
    /// From `from` to `to` once `from` has played its clip through to the end (a looping clip:
    /// its first loop), and every condition holds.
    AnimatorController& addTransitionAtEnd(const std::string& from, const std::string& to,
                                           const std::vector<Condition>& conditions = {});

    static constexpr int none = -1;
    /// Index of the state or parameter of that name, or `none`.
    int stateIndex(const std::string& name) const;
    int parameterIndex(const std::string& name) const;

    struct Parameter {
        std::string name;
        ParameterType type;
        bool initial;
    };
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Test {
        int parameter;
        bool value;
    };
    struct Transition {
        int from;  // `none`: from any state
        int to;
        std::vector<Test> tests;
        bool atEnd;
    };
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }

private:
    AnimatorController& addParameter(const std::string& name, ParameterType type, bool initial);
    AnimatorController& addResolved(int from, const std::string& to, const std::vector<Condition>& conditions,
                                    bool atEnd);

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
};

}  // namespace engine
