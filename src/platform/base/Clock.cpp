#include "platform/base/Clock.hpp"

#include <cstdint>

namespace engine {
namespace {

std::time_t toTimeT(Clock::TimePoint instant) {
    // Whole seconds toward the past, so that 0.5 s before a minute still reads as the old minute.
    using std::chrono::seconds;
    return static_cast<std::time_t>(std::chrono::floor<seconds>(instant.time_since_epoch()).count());
}

// Days from 1970-01-01 to the given Gregorian date (valid for any year).
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// The fields of `time` read as if they were UTC, in seconds since the epoch.
std::int64_t fieldSeconds(const std::tm& time) {
    const std::int64_t days = daysFromCivil(time.tm_year + 1900LL, static_cast<unsigned>(time.tm_mon + 1),
                                            static_cast<unsigned>(time.tm_mday));
    return days * 86400 + time.tm_hour * 3600LL + time.tm_min * 60LL + time.tm_sec;
}

}  // namespace

double Clock::utcOffsetHours() const {
    const TimePoint instant = now();
    return hoursBetween(toLocalTime(instant), toUniversalTime(instant));
}

double Clock::hoursBetween(const std::tm& local, const std::tm& universal) {
    return static_cast<double>(fieldSeconds(local) - fieldSeconds(universal)) / 3600.0;
}

Clock::TimePoint Clock::fromUnixTime(std::int64_t seconds, std::int64_t nanoseconds) {
    using Seconds = std::chrono::duration<std::int64_t>;
    // Whole seconds within the time point's reach, so that adding the fraction cannot overflow.
    constexpr std::int64_t earliest =
        std::chrono::duration_cast<Seconds>(TimePoint::min().time_since_epoch()).count() + 1;
    constexpr std::int64_t latest =
        std::chrono::duration_cast<Seconds>(TimePoint::max().time_since_epoch()).count() - 1;
    const auto since = [](std::chrono::nanoseconds span) {
        return TimePoint(std::chrono::duration_cast<TimePoint::duration>(span));
    };
    if (seconds < earliest) return since(Seconds(earliest));
    if (seconds > latest) return since(Seconds(latest));
    return since(Seconds(seconds) + std::chrono::nanoseconds(nanoseconds));
}

std::tm Clock::toLocalTime(TimePoint instant) {
    const std::time_t seconds = toTimeT(instant);
    std::tm result{};
    localtime_r(&seconds, &result);
    return result;
}

std::tm Clock::toUniversalTime(TimePoint instant) {
    const std::time_t seconds = toTimeT(instant);
    std::tm result{};
    gmtime_r(&seconds, &result);
    return result;
}

}  // namespace engine
