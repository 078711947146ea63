/*
 * Builds the tables an animator runs on, turning the names given by the caller into positions in
 * the state and parameter lists. Entries are only appended, so an index stays valid once handed
 * out. Since names are resolved when a transition is added, the states and parameters it mentions
 * must be added before it. Each adding method returns the controller even after an error, so a
 * chain of calls carries on without the rejected piece.
 */
#include "platform/animation/AnimatorController.hpp"

#include "platform/base/Log.hpp"

namespace engine {

AnimatorController& AnimatorController::addParameter(const std::string& name, ParameterType type, bool initial) {
    // The first definition stays as it is; a second one does not change its type or initial value.
    if (parameterIndex(name) != none) {
        Log::error("Animation parameter \"{}\" is defined twice", name);
        return *this;
    }
    parameters_.push_back({name, type, initial});
    return *this;
}

AnimatorController& AnimatorController::addBool(const std::string& name, bool initial) {
    return addParameter(name, ParameterType::Bool, initial);
}

AnimatorController& AnimatorController::addTrigger(const std::string& name) {
    return addParameter(name, ParameterType::Trigger, false);
}

AnimatorController& AnimatorController::addState(const std::string& name, const AnimationClip& clip) {
    if (stateIndex(name) != none) {
        Log::error("Animation state \"{}\" is defined twice", name);
        return *this;
    }
    states_.push_back({name, clip});
    return *this;
}

AnimatorController& AnimatorController::addTransition(const std::string& from, const std::string& to,
                                                      const std::vector<Condition>& conditions) {
    const int source = stateIndex(from);
    // Must be caught here: `none` as a source means any state to `addResolved()`, so a misspelt
    // name would otherwise become a transition that can fire from everywhere.
    if (source == none) {
        Log::error("Animation transition from unknown state \"{}\"", from);
        return *this;
    }
    return addResolved(source, to, conditions, false);
}

AnimatorController& AnimatorController::addTransitionFromAnyState(const std::string& to,
                                                                  const std::vector<Condition>& conditions) {
    return addResolved(none, to, conditions, false);
}

AnimatorController& AnimatorController::addTransitionAtEnd(const std::string& from, const std::string& to,
                                                           const std::vector<Condition>& conditions) {
    const int source = stateIndex(from);
    if (source == none) {
        Log::error("Animation transition from unknown state \"{}\"", from);
        return *this;
    }
    return addResolved(source, to, conditions, true);
}

// The transition is assembled locally and stored only when every name has been resolved. One
// unknown parameter drops it whole, because leaving out just that test would let it fire too
// easily.
AnimatorController& AnimatorController::addResolved(int from, const std::string& to,
                                                    const std::vector<Condition>& conditions, bool atEnd) {
    Transition transition{from, stateIndex(to), {}, atEnd};
    if (transition.to == none) {
        Log::error("Animation transition to unknown state \"{}\"", to);
        return *this;
    }
    for (const Condition& condition : conditions) {
        const int parameter = parameterIndex(condition.parameter);
        if (parameter == none) {
            Log::error("Animation transition to \"{}\" tests unknown parameter \"{}\"", to, condition.parameter);
            return *this;
        }
        // If "Dead" is the first parameter, the condition {"Dead", true} becomes the test {0,
        // true}.
        transition.tests.push_back({parameter, condition.value});
    }
    transitions_.push_back(std::move(transition));
    return *this;
}

// A linear search by name, also used by animators for each call that names a state.
int AnimatorController::stateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return none;
}

int AnimatorController::parameterIndex(const std::string& name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return none;
}

}  // namespace engine
