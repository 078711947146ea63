#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Clock.hpp"

namespace engine {

/// The one text form of a local date and time in the saved game: "dd.MM.yyyy HH:mm:ss"
/// ("07.03.2024 18:05:09"): two-digit day, month, hour (00-23), minute and second, a four-digit
/// Gregorian year, "." in the date, ":" in the time and one space. It is the same whatever the
/// process's locale; both ways are in local time.
class DateTimeText {
public:
    /// The date and time fields of `local` in the fixed form (years 1 to 9999).
    static std::string format(const std::tm& local);
    /// `instant` as local time in the fixed form.
    static std::string format(Clock::TimePoint instant);

    /// The fields of `text` when it is exactly in the fixed form and names a real calendar date
    /// and time of day (no 31.02, no 25:00, no year 0000, nothing before or after); otherwise
    /// nothing. The result has tm_isdst = -1 (not known) and no weekday or day of the year.
    static std::optional<std::tm> parse(std::string_view text);

    /// The instant that the local fields of `local` name, with daylight saving found out from the
    /// time zone (tm_isdst is ignored). In the hour repeated when clocks go back, one of the two
    /// instants is chosen; a time skipped when clocks go forward is moved past the gap. A time point holds only 1678 to
    /// 2261: earlier and later fields give its first or last second.
    static Clock::TimePoint toTimePoint(const std::tm& local);

    /// Seconds from 1970-01-01 00:00:00 UTC to the local fields of `local` (negative before),
    /// with daylight saving found out as by toTimePoint; every year of the form fits.
    static std::int64_t secondsSinceEpoch(const std::tm& local);

    /// Seconds from local time `from` to local time `to` (negative when `to` is earlier), counted
    /// on the real time line: 01:30 to 03:30 on the night clocks go forward is 3600 s.
    static double secondsBetween(const std::tm& from, const std::tm& to);
};

}  // namespace engine
