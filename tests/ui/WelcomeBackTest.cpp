/*
 * Pins the exact text of the welcome-back message and of its duration part, so a change in
 * wording, spacing or rounding fails here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ui/WelcomeBack.hpp"

using game::WelcomeBack;

TEST(WelcomeBack, TheTimeAwayReadsInItsTwoLargestUnits) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Leftovers are cut, not rounded, so 45.9 gives 45 s. A zero second unit is dropped rather
    // than replaced by a smaller one: 1000 days plus 60 seconds has no hours and reads 1000 d.
    // Negative, NaN and infinite input must give 0 s.
    for (const Case& c : {
             Case{0.4, "0 s"},
             Case{45.9, "45 s"},
             Case{60.0, "1 min"},
             Case{125.0, "2 min 5 s"},
             Case{3600.0, "1 h"},
             Case{3.0 * 3600 + 12 * 60 + 59, "3 h 12 min"},
             Case{86400.0 * 4, "4 d"},
             Case{86400.0 * 12 + 3 * 3600 + 59, "12 d 3 h"},
             Case{86400.0 * 1000 + 60, "1000 d"},
             Case{-5.0, "0 s"},
             Case{std::numeric_limits<double>::quiet_NaN(), "0 s"},
             Case{std::numeric_limits<double>::infinity(), "0 s"},
         })
        EXPECT_EQ(WelcomeBack::Duration(c.seconds), c.text) << c.seconds;
}

TEST(WelcomeBack, TheMessageSaysHowLongAndHowMuch) {
    // 11520 seconds read as 3 h 12 min, and 57600 is shortened to 57.6K, while the 75 below keeps
    // its plain form.
    EXPECT_EQ(WelcomeBack::Message(3 * 3600 + 12 * 60, 57600.0f),
              "You were away 3 h 12 min.\nYour cops earned $ 57.6K.");
    EXPECT_EQ(WelcomeBack::Message(30, 75.0f), "You were away 30 s.\nYour cops earned $ 75.");
}
