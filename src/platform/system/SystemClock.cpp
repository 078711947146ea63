/*
 * Reads the system's wall clock, which can jump when adjusted.
 */
#include "platform/system/SystemClock.hpp"

namespace engine {

Clock::TimePoint SystemClock::now() const { return std::chrono::system_clock::now(); }

}  // namespace engine
