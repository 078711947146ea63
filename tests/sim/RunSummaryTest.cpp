#include <gtest/gtest.h>

#include <fstream>

#include "sim/RunSummary.hpp"
#include "support/TempDir.hpp"

using game::RunSummary;

namespace {

RunSummary withPurchases(std::vector<double> purchases, double played) {
    RunSummary run;
    run.purchases = std::move(purchases);
    run.playedSeconds = played;
    return run;
}

}  // namespace

TEST(RunSummary, TheLongestWaitOfAnHourCountsFromTheFirstPurchaseAndUpToTheHoursEnd) {
    const RunSummary run = withPurchases({30, 90, 300, 3500, 3700, 9000}, 10000);
    EXPECT_DOUBLE_EQ(*run.longestWaitInHour(0), 3200);                // 300 to 3500
    EXPECT_DOUBLE_EQ(*run.longestWaitInHour(1), 3600 + 3600 - 3700);  // still waiting at the hour's end
    // The wait belongs to the hour in which it ends and keeps its full length: it began at 3700,
    // in hour 1, and its 5300 s beat the 1000 s from 9000 to the end of play.
    EXPECT_DOUBLE_EQ(*run.longestWaitInHour(2), 9000 - 3700);
    EXPECT_FALSE(run.longestWaitInHour(3).has_value());  // not played

    EXPECT_FALSE(withPurchases({}, 3600).longestWaitInHour(0).has_value());
    EXPECT_FALSE(withPurchases({4000}, 5000).longestWaitInHour(0).has_value());  // nothing bought in it
    EXPECT_DOUBLE_EQ(*withPurchases({100}, 600).longestWaitInHour(0), 500);      // a short run: up to its end
}

TEST(RunSummary, TimeInTheBossRoomIsNoWait) {
    RunSummary run = withPurchases({100, 400, 500}, 600);
    run.bossRoomVisits = {{150, 250}, {450, 700}};           // the second one past the run's end
    EXPECT_DOUBLE_EQ(*run.longestWaitInHour(0), 300 - 100);  // 100 to 400, less the first visit
    EXPECT_DOUBLE_EQ(run.secondsInBossRoomBetween(400, 600), 150);
}

// A run of H hours has H hours, whatever hair its frames' sum runs past the last: 1/60 s in a
// float is a little more than 1/60 s, 0.0135 s over 72 hours, and the last frame ends past it.
TEST(RunSummary, ARunOfHHoursHasHHours) {
    struct Case {
        double hours;
        double played;
        bool stopped;
        int rows;
    };
    for (const Case& c : {Case{72, 72 * 3600.0 + 0.0135, false, 72}, Case{72, 72 * 3600.0 + 0.02, false, 72},
                          Case{1, 3600.0, false, 1}, Case{1.5, 5400.01, false, 2}, Case{1e-9, 1.0 / 60, false, 1},
                          Case{10, 2 * 3600.0 + 5, true, 3}, Case{10, 0.0, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.hours << " h asked, " << c.played << " s played");
        RunSummary run = withPurchases({10, 20}, c.played);
        run.hours = c.hours;
        run.stopped = c.stopped;
        EXPECT_EQ(run.hoursPlayed(), c.rows);
        EXPECT_EQ(run.longestWaits().size(), static_cast<std::size_t>(c.rows));
    }
}

// A casual player opens the game for 5 minutes every 3 hours: only the time open is waited, and
// the hours it stays closed have no wait.
TEST(RunSummary, AWaitCountsOnlyTheTimeTheGameIsOpen) {
    RunSummary run = withPurchases({100, 250, 3 * 3600.0 + 200}, 3 * 3600.0 + 300);
    run.hours = 3.0 + 300.0 / 3600.0;
    run.sessions = {{0, 300}, {3 * 3600.0, 3 * 3600.0 + 300}};
    const std::vector<std::optional<double>> waits = run.longestWaits();
    ASSERT_EQ(waits.size(), 4u);
    EXPECT_DOUBLE_EQ(*waits[0], 150);  // 100 to 250; the wait after it is open 50 s in this hour
    EXPECT_FALSE(waits[1].has_value());
    EXPECT_FALSE(waits[2].has_value());
    EXPECT_FALSE(run.openInHour(1));
    EXPECT_DOUBLE_EQ(*waits[3], 50 + 200);  // from 250: the first visit's last 50 s, the second's first 200 s
}

TEST(RunSummary, ReadsBackWhatItWrote) {
    test::TempDir dir;
    RunSummary run = withPurchases({1.5, 2.5}, 900);
    run.number = 3;
    run.policy = game::BotPolicy::Ads;
    run.firstKill = 2.25;
    run.levelReached[5] = 700;
    run.earnedOffline = 12.5;
    run.bossRoomVisits = {{450, 540.5}};
    run.sessions = {{0, 900}};
    run.firstBossFightWon = false;
    run.chasesSaved = 4;
    run.chasesLost = 1;
    run.iconsCaught = 9;
    run.iconsMissed = 2;
    run.write(dir / "run.json");
    const RunSummary back = RunSummary::read(dir / "run.json");
    EXPECT_EQ(back.number, 3);
    EXPECT_EQ(back.policy, game::BotPolicy::Ads);
    EXPECT_EQ(back.firstKill, 2.25);
    EXPECT_FALSE(back.firstUpgrade.has_value());
    EXPECT_EQ(back.levelReached[5], 700);
    EXPECT_FALSE(back.levelReached[6].has_value());
    EXPECT_EQ(back.purchases, run.purchases);
    EXPECT_EQ(back.earnedOffline, 12.5);
    EXPECT_EQ(back.bossRoomVisits, run.bossRoomVisits);
    EXPECT_EQ(back.sessions, run.sessions);
    EXPECT_EQ(back.firstBossFightWon, false);
    EXPECT_EQ(back.chasesSaved, 4);
    EXPECT_EQ(back.chasesLost, 1);
    EXPECT_EQ(back.iconsCaught, 9);
    EXPECT_EQ(back.iconsMissed, 2);
    // No fight fought reads back as none, not as a fight lost.
    withPurchases({}, 60).write(dir / "no-fight.json");
    EXPECT_FALSE(RunSummary::read(dir / "no-fight.json").firstBossFightWon.has_value());

    std::ofstream(dir / "cut.json") << R"({"number": 1, "policy": )";
    EXPECT_THROW(RunSummary::read(dir / "cut.json"), std::runtime_error);
    EXPECT_THROW(RunSummary::read(dir / "missing.json"), std::runtime_error);
}
