/*
 * Destroys coroutine frames that were never handed to the scheduler, and logs exceptions that
 * escape a routine's body.
 */
#include "platform/scene/Routine.hpp"

#include <exception>

#include "platform/base/Log.hpp"
#include "platform/scene/RoutineScheduler.hpp"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    // A failing routine ends; the rest of the game goes on.
    try {
        // Rethrows the exception being handled, so the clauses below can tell its type.
        throw;
    } catch (const std::exception& e) {
        Log::error("A routine failed and was stopped: {}", e.what());
    } catch (...) {
        Log::error("A routine failed and was stopped");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Empty after a move or `release()`, so the frame is not destroyed twice.
    if (handle_) handle_.destroy();
}

}  // namespace engine
