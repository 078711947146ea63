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
    EXPECT_DOUBLE_EQ(*run.longestWaitInHour(2), 9000 - 3700);
    EXPECT_FALSE(run.longestWaitInHour(3).has_value());  // not played

    EXPECT_FALSE(withPurchases({}, 3600).longestWaitInHour(0).has_value());
    EXPECT_FALSE(withPurchases({4000}, 5000).longestWaitInHour(0).has_value());  // nothing bought in it
    EXPECT_DOUBLE_EQ(*withPurchases({100}, 600).longestWaitInHour(0), 500);      // a short run: up to its end
}

TEST(RunSummary, TimeInTheBossRoomIsNoWait) {
    RunSummary run = withPurchases({100, 400, 500}, 600);
    run.bossRoomVisits = {{150, 250}, {450, 700}};  // the second one past the run's end
    EXPECT_DOUBLE_EQ(*run.longestWaitInHour(0), 300 - 100);  // 100 to 400, less the first visit
    EXPECT_DOUBLE_EQ(run.secondsInBossRoomBetween(400, 600), 150);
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
