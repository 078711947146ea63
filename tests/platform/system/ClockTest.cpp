/*
 * Drives a hand-set clock through known instants and compares the text of its local and universal
 * time with dates worked out beforehand. Each test puts a zone rule in TZ with a scoped variable
 * before it builds the clock, so the figures don't depend on where the tests run.
 */
#include <gtest/gtest.h>

#include "platform/system/DateTimeText.hpp"
#include "platform/system/ManualClock.hpp"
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

    // From 22:13:20, 100 seconds lead to 22:15:00. The negative advance then takes two minutes
    // off, to 22:13:00, so time may also run backwards.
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
    for (const Case& c : {
             // Offsets in a TZ rule count hours west of Greenwich, opposite to the sign of
             // utcOffsetHours: CET-1 is one hour ahead, and NST3:30 is 3.5 behind, so 22:13:20
             // becomes 18:43:20.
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
        // Universal time depends on the instant alone, so the zone plays no part in this
        // expectation.
        EXPECT_EQ(DateTimeText::format(clock.universalTime()),
                  c.instant == winter ? "14.11.2023 22:13:20" : "22.07.2023 04:26:40");
    }
}

TEST(Clock, AnInstantJustBeforeAWholeSecondReadsAsTheEarlierSecond) {
    test::ScopedEnvironmentVariable zone("TZ", "UTC0");
    // 22:13:19.999 has to read as :19. Rounding to the nearest second would show :20, a second
    // that hasn't begun.
    const ManualClock clock(system_clock::time_point(seconds(1700000000)) - std::chrono::milliseconds(1));
    EXPECT_EQ(DateTimeText::format(clock.localTime()), "14.11.2023 22:13:19");
}

}  // namespace
