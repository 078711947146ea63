/*
 * Converts the values of a saved game to and from the integers and texts of a key-value store, and
 * works out how long the game was closed and what that time pays. Amounts are kept twice, as a
 * clamped integer and as exact text, and reading checks one against the other. The time away comes
 * from universal seconds where the store holds a usable mark, and from the local time text
 * otherwise. Unusable times and rates are logged and give nothing or zero instead of an exception.
 */
#include "core/SavedGame.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <spdlog/fmt/fmt.h>

#include "platform/base/Clock.hpp"
#include "platform/base/Log.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/system/DateTimeText.hpp"

namespace game {

namespace {

// Exact decimal digits of a whole double: 10^308 needs 309 of them, plus a sign.
std::string WholeText(double whole) {
    // 308 + 8 gives 316 characters, so to_chars cannot run out of room for a finite number; it
    // writes no terminator, hence the length taken from written.ptr.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> buffer;
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole, std::chars_format::fixed, 0);
    return std::string(buffer.data(), written.ptr);
}

// A saved amount is one a float can hold, as every build has written it.
std::optional<double> ParseAmount(const std::string& text) {
    double number = 0.0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12x", " 12" and "+12" are all refused.
    if (text.empty() || parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
    // The cast is only a range test, and the returned number keeps its double precision. It also
    // refuses "inf" and "nan", which from_chars accepts.
    if (!std::isfinite(static_cast<float>(number))) return std::nullopt;
    return number;
}

}  // namespace

// Gives a version only when it is above Version; a store without the key counts as not newer.
std::optional<std::int32_t> SavedGame::NewerVersionIn(const engine::KeyValueStore& store) {
    if (!store.hasKey(SaveKey)) return std::nullopt;
    const std::int32_t version = store.getInt(SaveKey);
    if (version <= Version) return std::nullopt;
    return version;
}

std::string SavedGame::NewerVersionMessage(std::int32_t version, const std::string& where) {
    return fmt::format(
        "the saved game {} was written by a newer build of the game (saved-game format {}; this build "
        "reads formats 0 to {}); it is left untouched and the game does not start: play it with "
        "that newer build, or move the file away to start a new game",
        where, version, Version);
}

std::string SavedGame::TrainingStepKey(std::size_t index) { return fmt::format("TrainingStep{}", index); }

std::string SavedGame::LaneLevelKey(std::size_t index) { return fmt::format("Lane{}Level", index); }

// Cuts towards zero (-3.9 gives -3) and clamps at the ends, because casting a float outside the
// integer's range is undefined. NaN needs its own test, as it would fail both comparisons and
// reach the cast.
std::int32_t SavedGame::ToInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exact in a float; every float below it converts without overflow.
    constexpr float limit = 2147483648.0f;
    if (value >= limit) return std::numeric_limits<std::int32_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int32_t SavedGame::ToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = 2147483648.0;
    if (value >= limit) return std::numeric_limits<std::int32_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// The integer saturates while the text keeps every digit: 3e9 is stored as 2147483647 and
// "3000000000". ReadAmount relies on both coming from the same truncated value.
void SavedGame::WriteAmount(engine::KeyValueStore& store, const char* key, const char* exactKey, double value) {
    double whole = std::trunc(value);
    if (whole == 0.0) whole = 0.0;  // -0.4 saves as "0", not "-0"
    store.setInt(key, ToInt(whole));
    store.setString(exactKey, WholeText(whole));
}

// The text counts only if clamping it gives the stored integer. "3000000000" beside 2147483647
// reads as 3e9, but beside 500 it reads as 500, so an integer changed on its own wins over the
// text left next to it.
double SavedGame::ReadAmount(const engine::KeyValueStore& store, const char* key, const char* exactKey) {
    const std::int32_t stored = store.getInt(key);
    const std::optional<double> exact = ParseAmount(store.getString(exactKey));
    // A save with the exact key alone (written by hand, or cut to it) is read from that key.
    if (exact && (ToInt(*exact) == stored || !store.hasKey(key))) return *exact;
    return static_cast<double>(stored);
}

namespace {

// Seconds from the local "Time" of an older save to the clock's local present (0 for a time
// missing, unreadable or later than now).
double LocalSecondsAway(const std::string& savedTime, const engine::Clock& clock) {
    if (savedTime.empty()) {
        engine::Log::warning("The saved game has no time of saving; no money is paid for the time away");
        return 0.0;
    }
    const std::optional<std::tm> saved = engine::DateTimeText::parse(savedTime);
    if (!saved) {
        engine::Log::warning(
            "The saved game's time \"{}\" is not a time of the form dd.MM.yyyy HH:mm:ss; "
            "no money is paid for the time away",
            savedTime);
        return 0.0;
    }
    if (engine::DateTimeText::secondsSinceEpoch(*saved) < SavedGame::FirstDay) {
        engine::Log::warning(
            "The saved game's time \"{}\" is before the game existed; no money is paid for the "
            "time away",
            savedTime);
        return 0.0;
    }
    // Both times are local, so a change of time zone or daylight saving between them shifts the
    // result; a negative one becomes 0.
    const double elapsed = engine::DateTimeText::secondsBetween(*saved, clock.localTime());
    return elapsed > 0.0 ? elapsed : 0.0;
}

// An absent key is passed over silently; a value that is present but unusable is logged. Either
// way the caller gets nothing and falls back on its other sources.
std::optional<std::int64_t> UniversalTimeIn(const engine::KeyValueStore& store, const char* key) {
    if (!store.hasKey(key)) return std::nullopt;
    const std::string text = store.getString(key);
    const std::optional<std::int64_t> seconds = SavedGame::ParseUniversalTime(text);
    if (!seconds) {
        engine::Log::warning("The saved game's \"{}\" \"{}\" is not a universal time; it is ignored", key, text);
        return std::nullopt;
    }
    if (*seconds < SavedGame::FirstDay) {
        engine::Log::warning("The saved game's \"{}\" \"{}\" is before the game existed; it is ignored", key, text);
        return std::nullopt;
    }
    return seconds;
}

}  // namespace

float SavedGame::OfflinePayment(float passiveIncome, const std::string& savedTime, const engine::Clock& clock) {
    return OfflinePayment(passiveIncome, LocalSecondsAway(savedTime, clock));
}

float SavedGame::OfflinePayment(float passiveIncome, double secondsAway) {
    // Written as negated comparisons so that NaN also pays nothing.
    if (!(secondsAway > 0.0) || !(passiveIncome > 0.0f)) return 0.0f;
    // Multiplied as doubles, then cut to whole money: 2.5 $/s over 3601 s is 9002.5 and pays 9002.
    // A product beyond the float range is capped at the largest float.
    const double payment = std::trunc(static_cast<double>(passiveIncome) * secondsAway);
    return payment < static_cast<double>(std::numeric_limits<float>::max()) ? static_cast<float>(payment)
                                                                            : std::numeric_limits<float>::max();
}

// A negative or non-finite rate writes nothing, so a value already under the key stays. The "{}"
// format gives the shortest text that reads back as the same double.
void SavedGame::WriteRate(engine::KeyValueStore& store, const char* key, double perSecond) {
    if (!std::isfinite(perSecond) || perSecond < 0.0) return;
    store.setString(key, fmt::format("{}", perSecond));
}

std::optional<double> SavedGame::ReadRate(const engine::KeyValueStore& store, const char* key) {
    if (!store.hasKey(key)) return std::nullopt;
    const std::string text = store.getString(key);
    const std::optional<double> rate = ParseAmount(text);
    if (!rate || *rate < 0.0) {
        engine::Log::warning("The saved game's \"{}\" \"{}\" is not a rate; it is measured afresh", key, text);
        return std::nullopt;
    }
    return rate;
}

// Whole seconds, cut down and never negative: 12.9 saves as 12, while -3 and NaN save as 0.
std::int32_t SavedGame::CountdownToSave(float secondsLeft) { return std::max(ToInt(secondsLeft), 0); }

// Local time is consulted only when no universal mark is usable. A mark ahead of the clock gives
// 0, so turning the clock back pays nothing.
double SavedGame::SecondsAway(const engine::KeyValueStore& store, const engine::Clock& clock) {
    const std::optional<std::int64_t> mark = LatestUniversalTime(store, clock);
    if (!mark) return LocalSecondsAway(store.getString(TimeKey), clock);
    const std::int64_t elapsed = UniversalSeconds(clock.now()) - *mark;
    return elapsed > 0 ? static_cast<double>(elapsed) : 0.0;
}

// Only the latest-seen mark is tested against the clock. One that leads by no more than
// TrustedLeadSeconds is kept, and SecondsAway then yields 0 until the clock has passed it.
std::optional<std::int64_t> SavedGame::LatestUniversalTime(const engine::KeyValueStore& store,
                                                           const engine::Clock& clock) {
    const std::optional<std::int64_t> saved = UniversalTimeIn(store, UniversalTimeKey);
    std::optional<std::int64_t> latest = UniversalTimeIn(store, LatestUniversalTimeKey);
    if (latest && *latest - UniversalSeconds(clock.now()) > TrustedLeadSeconds) {
        engine::Log::warning(
            "The saved game's \"{}\" {} is more than a day ahead of the clock; the time away is "
            "reckoned from the time of the save",
            LatestUniversalTimeKey, *latest);
        latest.reset();
    }
    // The later mark wins, so time the game has already seen is not counted again.
    if (saved && latest) return std::max(*saved, *latest);
    return saved ? saved : latest;
}

// floor rounds down before 1970 too: half a second before it gives -1, where a plain duration_cast
// would give 0.
std::int64_t SavedGame::UniversalSeconds(std::chrono::system_clock::time_point instant) {
    return std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
}

std::string SavedGame::UniversalTimeText(std::int64_t seconds) { return std::to_string(seconds); }

std::optional<std::int64_t> SavedGame::ParseUniversalTime(const std::string& text) {
    constexpr std::int64_t latestReadable = 1'000'000'000'000;
    // The largest accepted value, 1'000'000'000'000, has 13 digits, so a longer text is refused
    // before parsing.
    if (text.empty() || text.size() > 13) return std::nullopt;
    // Leading zeros are refused, though "0" itself passes; UniversalTimeText never writes them.
    if (text.size() > 1 && text.front() == '0') return std::nullopt;
    std::int64_t seconds = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, seconds);
    if (parsed.ec != std::errc{} || parsed.ptr != end || seconds < 0 || seconds > latestReadable) return std::nullopt;
    return seconds;
}

}  // namespace game
