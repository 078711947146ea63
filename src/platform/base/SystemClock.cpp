#include "platform/base/SystemClock.hpp"

#include <cstdint>
#include <ctime>

namespace engine {

// Read as seconds and nanoseconds, which hold any year: the standard clock's own now() counts
// nanoseconds in 64 bits and wraps around past 2262.
Clock::TimePoint SystemClock::now() const {
    timespec instant{};
    clock_gettime(CLOCK_REALTIME, &instant);
    return fromUnixTime(static_cast<std::int64_t>(instant.tv_sec), static_cast<std::int64_t>(instant.tv_nsec));
}

}  // namespace engine
