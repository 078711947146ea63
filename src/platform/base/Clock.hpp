#pragma once
#include <chrono>
#include <cstdint>
#include <ctime>

namespace engine {

/// Where the game reads the wall-clock time (the time of a save, the offline payment, the time
/// zone reported with analytics). Frame time is `Time`, not this.
///
/// Local time follows the process's time zone (TZ), universal time is UTC.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    /// The present instant.
    virtual TimePoint now() const = 0;

    /// `now()` as local broken-down time (tm_isdst says whether daylight saving is in force).
    std::tm localTime() const { return toLocalTime(now()); }
    /// `now()` as universal (UTC) broken-down time.
    std::tm universalTime() const { return toUniversalTime(now()); }
    /// Local time minus universal time at `now()`, in hours (2.0 in Central European summer time,
    /// -3.5 in Newfoundland standard time).
    double utcOffsetHours() const;
    /// How far the fields of `local` stand ahead of those of `universal`, in hours: the zone
    /// offset when both were read at the same instant.
    static double hoursBetween(const std::tm& local, const std::tm& universal);

    /// The instant `seconds` and `nanoseconds` after 1970-01-01 00:00:00 UTC, as the system
    /// tells it. A time point counts nanoseconds and so reaches only from 1677 to 2262: a clock
    /// set beyond either end stands at that end instead of wrapping around to the other.
    static TimePoint fromUnixTime(std::int64_t seconds, std::int64_t nanoseconds);

    static std::tm toLocalTime(TimePoint instant);
    static std::tm toUniversalTime(TimePoint instant);
};

}  // namespace engine
