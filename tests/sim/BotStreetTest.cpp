// The simulator's player on the street: it snipes the running man's pack and the lone zombie
// with taps through the scene's input, as a player would, on the game's own scene.
#include <gtest/gtest.h>

#include "core/GameManager.hpp"
#include "core/IBuilding.hpp"
#include "core/SceneContext.hpp"
#include "events/IEventScreens.hpp"
#include "events/RunningManManager.hpp"
#include "platform/scene/Scene.hpp"
#include "sim/Bot.hpp"
#include "sim/BotPolicy.hpp"
#include "support/StreetChaseFixture.hpp"

namespace {

class BotStreetTest : public test::StreetChaseFixture {
protected:
    /// Frames of play with the bot acting after each, as the simulator runs them.
    void PlayWithBot(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            scene->step(kFrame);
            bot.act(*scene);
        }
    }

    game::Bot bot{game::BotPolicy::Greedy};
};

TEST_F(BotStreetTest, TheBotSavesTheRunningMan) {
    Chase().StartEvent();
    PlayWithBot(12.0f);
    EXPECT_EQ(screens.wins, 1);
    EXPECT_TRUE(Chase().Pack().empty());
    EXPECT_EQ(Chase().Civilian(), nullptr);
}

TEST_F(BotStreetTest, TheBotSnipesTheLoneZombieForItsReward) {
    // The floors stop earning, so that the money counts the lone zombie alone.
    game::SceneContext::Of(*scene).Instance<game::IBuilding>()->SetShown(false);
    Chase().SpawnSoloZombie();
    const float before = game::GameManager::Money(*scene);
    PlayWithBot(5.0f);
    EXPECT_EQ(Chase().SoloZombie(), nullptr);
    EXPECT_GT(game::GameManager::Money(*scene), before) << "shot dead, not run off the street";
}

}  // namespace
