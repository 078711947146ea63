// The pacing bounds on runs made by hand: which waits between purchases each hour allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "sim/PacingBounds.hpp"
#include "sim/RunSummary.hpp"

using game::PacingBounds;
using game::RunSummary;

namespace {

constexpr double kHour = 3600.0;

// A run of `hours` whose first minutes are as meant and which buys every minute while open,
// but for one wait of `gap` seconds starting at `gapStart`.
RunSummary runWithAGap(double hours, double gapStart, double gap,
                       std::vector<std::pair<double, double>> sessions = {}) {
    RunSummary run;
    run.hours = hours;
    run.playedSeconds = hours * kHour;
    run.welcomeSeconds = 0.75;
    run.firstKill = 2.0;
    run.firstUpgradeAffordable = 26.0;
    run.levelReached[5] = 13.0 * 60.0;
    run.sessions = std::move(sessions);
    const auto open = [&run](double t) {
        if (run.sessions.empty()) return true;
        for (const auto& [from, to] : run.sessions)
            if (t >= from && t < to) return true;
        return false;
    };
    for (double t = 26.0; t < run.playedSeconds; t += 60.0) {
        if (t >= gapStart && t <= gapStart + gap) continue;
        if (open(t)) run.purchases.push_back(t);
    }
    if (gap > 0.0) run.purchases.insert(run.purchases.end(), {gapStart, gapStart + gap});
    std::sort(run.purchases.begin(), run.purchases.end());
    return run;
}

using Faults = std::vector<std::string>;

}  // namespace

TEST(PacingBounds, EachHourAllowsItsLongestWait) {
    struct Case {
        const char* what;
        double gapStart;
        double gap;
        Faults faults;
    };
    const Case cases[] = {
        {"a purchase a minute", 0.0, 0.0, {}},
        {"2:00 in the first hour", 0.3 * kHour, 120.0, {}},
        {"2:01 in the first hour",
         0.3 * kHour,
         121.0,
         {"the longest wait between two purchases in the first hour is 2:01, longer than 2:00"}},
        {"5:00 in hour 2", 1.5 * kHour, 300.0, {}},
        {"5:01 in hour 2",
         1.5 * kHour,
         301.0,
         {"the longest wait between two purchases in hour 2 is 5:01, longer than 5:00"}},
        {"5:01 in hour 24",
         23.5 * kHour,
         301.0,
         {"the longest wait between two purchases in hour 24 is 5:01, longer than 5:00"}},
        {"15:00 in hour 25", 24.5 * kHour, 900.0, {}},
        {"15:01 in hour 72",
         71.5 * kHour,
         901.0,
         {"the longest wait between two purchases in hour 72 is 15:01, longer than 15:00"}},
        {"two hours in hour 74, past the bounds", 73.1 * kHour, 2.0 * kHour, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PacingBounds::Check(runWithAGap(76.0, c.gapStart, c.gap)), c.faults);
    }
}

// A wait that runs over the end of an hour counts in that hour up to its end, and in the next.
TEST(PacingBounds, AWaitAcrossTheHourCountsInBoth) {
    EXPECT_EQ(PacingBounds::Check(runWithAGap(4.0, 2.0 * kHour - 200.0, 400.0)),
              Faults{"the longest wait between two purchases in hour 3 is 6:40, longer than 5:00"});
}

// Hours the game was closed all through are no wait; an hour with no purchase at all is one.
TEST(PacingBounds, ClosedHoursAreNoWaitButAnHourWithoutAPurchaseIs) {
    EXPECT_EQ(PacingBounds::Check(runWithAGap(8.0, 0.0, 0.0, {{0.0, 2.0 * kHour}, {5.0 * kHour, 8.0 * kHour}})),
              Faults{});
    EXPECT_EQ(PacingBounds::Check(runWithAGap(5.0, 2.0 * kHour + 30.0, 1.5 * kHour)),
              (Faults{"the longest wait between two purchases in hour 3 is 59:30, longer than 5:00",
                      "the longest wait between two purchases in hour 4 is 1:30:00, longer than 5:00"}));

    RunSummary nothingBought = runWithAGap(3.0, 0.0, 0.0);
    nothingBought.purchases.clear();
    EXPECT_EQ(PacingBounds::Check(nothingBought), Faults{"nothing is bought in the first hour"});
}
