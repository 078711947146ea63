/*
 * Checks the clocks and the conversion of instants to local and universal time, compared as
 * DateTimeText strings. Each test first fixes TZ through ScopedEnvironmentVariable, since the
 * machine's own zone would otherwise decide the local results. ManualClock supplies known
 * instants, and the final check reads the real SystemClock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/base/ManualClock.hpp"
#include "platform/base/SystemClock.hpp"
#include "platform/system/DateTimeText.hpp"
#include "support/ScopedEnvironmentVariable.hpp"

using engine::DateTimeText;
using engine::ManualClock;
using std::chrono::seconds;
using std::chrono::system_clock;

namespace {

TEST(ManualClock, StandsStillUntilSetOrAdvanced) {
    test::ScopedEnvironmentVariable zone("TZ", "UTC0");
    ManualClock clock(system_clock::time_point(seconds(1700000000)));
    EXPECT_EQ(DateTimeText::format(clock.localTime()), "14.11.2023 22:13:20");
    EXPECT_EQ(clock.now(), clock.now());

    // 22:13:20 plus 100 seconds is 22:15:00. The negative step after it shows that a manual clock
    // may also go backwards.
    clock.advance(seconds(100));
    EXPECT_EQ(DateTimeText::format(clock.localTime()), "14.11.2023 22:15:00");
    clock.advance(-std::chrono::minutes(2));
    EXPECT_EQ(DateTimeText::format(clock.localTime()), "14.11.2023 22:13:00");
    clock.set(system_clock::time_point(seconds(0)));
    EXPECT_EQ(DateTimeText::format(clock.universalTime()), "01.01.1970 00:00:00");
}

TEST(Clock, LocalAndUniversalTimeDifferByTheZoneOffset) {
    struct Case {
        const char* zone;
        std::int64_t instant;
        double hours;
        const char* local;
    };
    const std::int64_t winter = 1700000000;  // 14.11.2023 22:13:20 UTC
    const std::int64_t summer = 1690000000;  // 22.07.2023 04:26:40 UTC
    // In POSIX zone strings the sign is reversed: CET-1 is one hour ahead of UTC, and NST3:30 is
    // three and a half hours behind, so 22:13:20 becomes 18:43:20. The two CET rows differ only in
    // the instant, which puts one of them in summer time.
    for (const Case& c : {
             Case{"UTC0", winter, 0.0, "14.11.2023 22:13:20"},
             Case{"CET-1CEST,M3.5.0,M10.5.0/3", winter, 1.0, "14.11.2023 23:13:20"},
             Case{"CET-1CEST,M3.5.0,M10.5.0/3", summer, 2.0, "22.07.2023 06:26:40"},
             Case{"NST3:30NDT,M3.2.0,M11.1.0", winter, -3.5, "14.11.2023 18:43:20"},
             Case{"JST-9", winter, 9.0, "15.11.2023 07:13:20"},  // the local day is already tomorrow
         }) {
        test::ScopedEnvironmentVariable zone("TZ", c.zone);
        const ManualClock clock(system_clock::time_point(seconds(c.instant)));
        EXPECT_DOUBLE_EQ(clock.utcOffsetHours(), c.hours) << c.zone;
        EXPECT_EQ(DateTimeText::format(clock.localTime()), c.local) << c.zone;
        EXPECT_EQ(DateTimeText::format(clock.universalTime()),
                  c.instant == winter ? "14.11.2023 22:13:20" : "22.07.2023 04:26:40");
    }
}

TEST(Clock, AnInstantJustBeforeAWholeSecondReadsAsTheEarlierSecond) {
    test::ScopedEnvironmentVariable zone("TZ", "UTC0");
    // One millisecond before 22:13:20 must read as :19; rounding to the nearest second would give
    // :20.
    const ManualClock clock(system_clock::time_point(seconds(1700000000)) - std::chrono::milliseconds(1));
    EXPECT_EQ(DateTimeText::format(clock.localTime()), "14.11.2023 22:13:19");
}

// The system tells its time in seconds, any year; a time point holds only 1677 to 2262.
TEST(Clock, AClockBeyondWhatATimePointHoldsStandsAtItsEnd) {
    test::ScopedEnvironmentVariable zone("TZ", "UTC0");
    const struct {
        std::int64_t seconds, nanoseconds;
        const char* universal;
    } cases[] = {
        {1700000000, 500'000'000, "14.11.2023 22:13:20"},
        {9'223'372'035, 999'999'999, "11.04.2262 23:47:15"},  // the last whole second it holds
        {9'223'372'036, 0, "11.04.2262 23:47:15"},
        {12'551'387'420, 0, "11.04.2262 23:47:15"},  // 2367: once "-5895356653"
        {-12'551'387'420, 0, "21.09.1677 00:12:45"},
    };
    for (const auto& c : cases) {
        // A signed 64-bit count of nanoseconds ends at about 9,223,372,036.85 seconds, so
        // 9,223,372,035 is the last second that fits completely. Later values must stop there
        // instead of overflowing, and the negative end mirrors it.
        const auto instant = engine::Clock::fromUnixTime(c.seconds, c.nanoseconds);
        EXPECT_EQ(DateTimeText::format(engine::Clock::toUniversalTime(instant)), c.universal) << c.seconds;
        // floor goes to the earlier second before 1970 too, where a plain cast would cut towards
        // zero.
        EXPECT_EQ(std::chrono::floor<seconds>(instant.time_since_epoch()).count(),
                  std::clamp<std::int64_t>(c.seconds, -9'223'372'035, 9'223'372'035))
            << c.seconds;
    }
    EXPECT_GT(engine::SystemClock().now().time_since_epoch().count(), 0) << "the real clock reads through it";
}

}  // namespace
