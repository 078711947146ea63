/*
 * Builds the message of a handler type mismatch: the event, the parameter types its handlers take
 * and the types that were refused. Type names are demangled through the C++ ABI so that the text
 * reads like source code.
 */
#include "core/EventSignatureError.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game {

namespace {

// "(game::IZombie*)" for void(game::IZombie*): the parameter list as a reader writes it.
std::string parameterList(const std::type_info& signature) {
    int status = 0;
    // The demangler returns a malloc'd buffer, so it must be released with free, not delete.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(signature.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails, the raw mangled name is used, so the message still tells the types
    // apart.
    std::string text = status == 0 && readable ? readable.get() : signature.name();
    const std::string result = "void ";
    if (text.rfind(result, 0) == 0) text.erase(0, result.size());
    return text;
}

std::string describe(EventsType event, const std::type_info& handlers, const std::type_info& offered,
                     EventSignatureError::Attempt attempt) {
    std::string name(NameOf(event));
    // A value without a name is shown by number, such as "EventsType(99)".
    if (name.empty()) name = "EventsType(" + std::to_string(static_cast<int>(event)) + ")";
    std::string text = "event " + name + " has handlers taking " + parameterList(handlers) + "; ";
    switch (attempt) {
        case EventSignatureError::Attempt::Add:
            return text + "a handler taking " + parameterList(offered) + " cannot be added";
        case EventSignatureError::Attempt::Remove:
            return text + "a handler taking " + parameterList(offered) + " cannot be removed";
        case EventSignatureError::Attempt::Broadcast:
            return text + "a broadcast passing " + parameterList(offered) + " cannot call them";
    }
    // Reached only when `attempt` holds none of the three enumerators.
    return text;
}

}  // namespace

EventSignatureError::EventSignatureError(EventsType event, const std::type_info& handlers,
                                         const std::type_info& offered, Attempt attempt)
    : std::logic_error(describe(event, handlers, offered, attempt)), event_(event) {}

}  // namespace game
