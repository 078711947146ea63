#include "platform/system/DateTimeText.hpp"

#include <algorithm>
#include <cstdint>

#include <spdlog/fmt/fmt.h>

namespace engine {
namespace {

constexpr std::string_view kPattern = "dd.MM.yyyy HH:mm:ss";

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// The decimal number in text[first, first + count), or -1 when any of it is not an ASCII digit.
int digitsAt(std::string_view text, std::size_t first, std::size_t count) {
    int number = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

// True when every character of `text` that is not a field letter in the pattern is the
// pattern's own separator.
bool separatorsMatch(std::string_view text) {
    for (std::size_t i = 0; i < kPattern.size(); ++i) {
        const char p = kPattern[i];
        const bool isField = p == 'd' || p == 'M' || p == 'y' || p == 'H' || p == 'm' || p == 's';
        if (!isField && text[i] != p) return false;
    }
    return true;
}

}  // namespace

std::string DateTimeText::format(const std::tm& local) {
    return fmt::format("{:02}.{:02}.{:04} {:02}:{:02}:{:02}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

std::string DateTimeText::format(Clock::TimePoint instant) { return format(Clock::toLocalTime(instant)); }

std::optional<std::tm> DateTimeText::parse(std::string_view text) {
    if (text.size() != kPattern.size() || !separatorsMatch(text)) return std::nullopt;
    const int day = digitsAt(text, 0, 2);
    const int month = digitsAt(text, 3, 2);
    const int year = digitsAt(text, 6, 4);
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    if (day < 0 || month < 0 || year < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;

    std::tm fields{};
    fields.tm_mday = day;
    fields.tm_mon = month - 1;
    fields.tm_year = year - 1900;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return fields;
}

Clock::TimePoint DateTimeText::toTimePoint(const std::tm& local) {
    // A time point counts nanoseconds, which reach only from 1678 to 2261; a year of the form
    // beyond those ends stands at the end it passed rather than wrapping around.
    using Seconds = std::chrono::duration<std::int64_t>;
    constexpr std::int64_t earliest =
        std::chrono::duration_cast<Seconds>(Clock::TimePoint::min().time_since_epoch()).count() + 1;
    constexpr std::int64_t latest =
        std::chrono::duration_cast<Seconds>(Clock::TimePoint::max().time_since_epoch()).count() - 1;
    const std::int64_t seconds = std::clamp<std::int64_t>(secondsSinceEpoch(local), earliest, latest);
    return Clock::TimePoint(std::chrono::duration_cast<Clock::TimePoint::duration>(Seconds(seconds)));
}

double DateTimeText::secondsBetween(const std::tm& from, const std::tm& to) {
    // Reckoned in whole seconds of time_t, which spans every year of the form.
    return static_cast<double>(secondsSinceEpoch(to) - secondsSinceEpoch(from));
}

std::int64_t DateTimeText::secondsSinceEpoch(const std::tm& local) {
    std::tm fields = local;  // mktime normalises its argument in place
    fields.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&fields));
}

}  // namespace engine
