#include <gtest/gtest.h>

#include "platform/system/DateTimeText.hpp"
#include "support/ScopedEnvironmentVariable.hpp"

using engine::DateTimeText;
using std::chrono::seconds;
using std::chrono::system_clock;

namespace {

// Central European time, with summer time from the last Sunday of March to the last of October.
const char* const kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

system_clock::time_point at(std::int64_t secondsSinceEpoch) {
    return system_clock::time_point(seconds(secondsSinceEpoch));
}

std::tm fields(const char* text) {
    const auto parsed = DateTimeText::parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(std::tm{});
}

TEST(DateTimeText, FormatsAKnownInstantInLocalTime) {
    {
        test::ScopedEnvironmentVariable zone("TZ", "UTC0");
        EXPECT_EQ(DateTimeText::format(at(1700000000)), "14.11.2023 22:13:20");
        EXPECT_EQ(DateTimeText::format(at(1044072306)), "01.02.2003 04:05:06") << "every field has its zeros";
    }
    test::ScopedEnvironmentVariable zone("TZ", kCentralEurope);
    EXPECT_EQ(DateTimeText::format(at(1700000000)), "14.11.2023 23:13:20");
    EXPECT_EQ(DateTimeText::format(at(1690000000)), "22.07.2023 06:26:40") << "summer time";
}

TEST(DateTimeText, WhatIsWrittenReadsBackAsTheSameInstant) {
    test::ScopedEnvironmentVariable zone("TZ", kCentralEurope);
    // The epoch, the last second of 1999, two leap days, the last second before clocks go forward
    // and before the repeated hour in autumn (whose times the text cannot tell apart), far ahead.
    for (const std::int64_t instant :
         {0LL, 946681199LL, 951865199LL, 1709251199LL, 1711846799LL, 1729987199LL, 1900000000LL, 4102444799LL}) {
        const std::string text = DateTimeText::format(at(instant));
        const auto parsed = DateTimeText::parse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(DateTimeText::format(*parsed), text);
        EXPECT_EQ(DateTimeText::toTimePoint(*parsed), at(instant)) << text;
    }
}

TEST(DateTimeText, AcceptsTheEdgesOfTheCalendar) {
    for (const char* text : {"29.02.2000 23:59:59", "29.02.2024 00:00:00", "31.12.9999 23:59:59", "01.01.0001 00:00:00",
                             "30.04.2024 12:00:00"}) {
        const auto parsed = DateTimeText::parse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(DateTimeText::format(*parsed), text);
    }
}

TEST(DateTimeText, RejectsAnythingButTheFixedForm) {
    for (const char* text : {
             "",
             "07.03.2024",
             "7.03.2024 18:05:09",    // one-digit day
             "07.03.2024 8:05:09",    // one-digit hour
             "07.03.24 18:05:09",     // two-digit year
             "07.03.2024 18:05:09 ",  // trailing space
             " 07.03.2024 18:05:09",  // leading space
             "07.03.2024 18:05:09Z",  // trailing junk
             "07.03.2024 18:05:09\n",
             "07/03/2024 18:05:09",  // other separators
             "07.03.2024T18:05:09",
             "07.03.2024 18.05.09",
             "07.03.2024  18:05:9",
             "+7.03.2024 18:05:09",  // a sign is not a digit
             "07.03.2024 18:05:0x",
             "31.02.2021 00:00:00",  // no such day
             "29.02.2023 00:00:00",  // not a leap year
             "29.02.1900 00:00:00",  // centuries are not leap years
             "31.04.2024 00:00:00",
             "00.01.2024 00:00:00",
             "01.00.2024 00:00:00",
             "01.13.2024 00:00:00",
             "01.01.0000 00:00:00",  // there is no year 0
             "01.01.2024 24:00:00",
             "01.01.2024 25:00:00",
             "01.01.2024 23:60:00",
             "01.01.2024 23:59:60",
         }) {
        EXPECT_FALSE(DateTimeText::parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(DateTimeText, SecondsBetweenCountRealTimeAcrossClockChanges) {
    test::ScopedEnvironmentVariable zone("TZ", kCentralEurope);
    struct Case {
        const char* from;
        const char* to;
        double seconds;
    };
    for (const Case& c : {
             Case{"07.03.2024 18:05:09", "07.03.2024 18:06:49", 100.0},
             Case{"07.03.2024 18:06:49", "07.03.2024 18:05:09", -100.0},   // a stored time in the future
             Case{"31.03.2024 01:30:00", "31.03.2024 03:30:00", 3600.0},   // clocks go forward at 02:00
             Case{"27.10.2024 00:30:00", "27.10.2024 04:30:00", 18000.0},  // clocks go back at 03:00
             Case{"28.02.2024 12:00:00", "01.03.2024 12:00:00", 172800.0},
             Case{"31.12.2023 23:59:59", "01.01.2024 00:00:00", 1.0},
         }) {
        EXPECT_DOUBLE_EQ(DateTimeText::secondsBetween(fields(c.from), fields(c.to)), c.seconds)
            << c.from << " to " << c.to;
    }
}

}  // namespace
