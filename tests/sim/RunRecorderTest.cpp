// The run's recorder on the game's own scene, with the simulator's player going into the boss
// room through the boss button and FIGHT.
#include <gtest/gtest.h>

#include <fstream>

#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "sim/Bot.hpp"
#include "sim/RunRecorder.hpp"
#include "support/UiFlowFixture.hpp"

namespace {

class RunRecorderTest : public test::UiFlowFixture {
protected:
    RunRecorderTest() { settings = SettingsWith(R"({"BossAccessTimer": 4})"); }

    bool InRoom() const { return game::SceneContext::Of(*scene).isBossFight; }

    game::RunSummary summary;
    std::ofstream csv{dir / "run.csv"};
    game::RunRecorder recorder{summary, csv};
    game::Bot bot{game::BotPolicy::Greedy};
};

// What comes in on the frame that enters the room came in on the building: the room's earnings
// start with its first whole frame.
TEST_F(RunRecorderTest, TheFrameThatEntersTheRoomBringsNothingIntoIt) {
    // The floors' own pay during the siege is left out, so that only the entering frame could count.
    settings = SettingsWith(R"({"BossAccessTimer": 4, "SiegeBuildingPayFactor": 0})");
    Open(Saved(0, 3));
    recorder.sessionStarted(*scene, 0.0);
    double now = 0.0;
    for (int frame = 0; frame < 60 * 20 && (!InRoom() || summary.secondsInBossRoom < 5.0); ++frame) {
        // The building's pay lands in every frame played on it, the one that enters the room too.
        if (!InRoom()) game::GameManager::Instance(*scene)->ChangeMoneyAmount(1000.0f);
        scene->step(kFrame);
        now += kFrame;
        recorder.framePlayed(*scene, now);
        bot.act(*scene);
    }
    ASSERT_TRUE(InRoom()) << "the bot went in once the button read Ready!";
    EXPECT_GE(summary.secondsInBossRoom, 5.0);
    EXPECT_EQ(summary.earnedInBossRoom, 0.0);
}

}  // namespace
