// $$ NOW is worth a minute of what the building earns in play, and its popup says how much
// before the player takes it.
#include <gtest/gtest.h>

#include <string>

#include "bonuses/BonusSpawner.hpp"
#include "core/GameManager.hpp"
#include "core/Utils.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/UiFlowFixture.hpp"

using game::GameManager;

namespace {

class InstantMoneyTest : public test::UiFlowFixture {
protected:
    InstantMoneyTest() {
        settings = SettingsWith(R"({"RunningManEventDelay": 100000, "SoloZombieSpawnDelay": 100000})");
    }
    float Money() const { return GameManager::Instance(*scene)->Money(); }
};

}  // namespace

TEST_F(InstantMoneyTest, ATakenAwardIsWorthAtLeastTheLastMinuteOfTheBuildingsKills) {
    Open(Saved(0, 0));
    Play(5.0f);
    const float before = Money();
    Play(60.0f);
    const float lastMinute = Money() - before;  // nothing bought, no chase: the floor's kills alone
    ASSERT_GT(lastMinute, 1000.0f);

    game::BonusSpawner::Instance(*scene)->SpawnInstantMoney();
    Play(5.0f);  // fallen into view
    const float beforeAward = Money();
    Tap(ScreenOf(Object("InstantMoneyBonus")));
    ASSERT_TRUE(Shown("InstantMoneyPopUp"));
    const float award = 60.0f * GameManager::Instance(*scene)->PlayIncome();
    EXPECT_EQ(Object("Message", "InstantMoneyPopUp").getComponent<engine::Text>()->text,
              "Your reward is \n" + game::Utils::StringFromNumber(*scene, award) + " $");
    TapWidget("Take", "InstantMoneyPopUp");
    const float paid = Money() - beforeAward;
    EXPECT_NEAR(paid, award, 0.05f * award) << "a few kills of the frames since";
    EXPECT_GE(paid, 0.95f * lastMinute);
    EXPECT_GT(paid, 20.0f * 60.0f * GameManager::Instance(*scene)->PassiveIncome())
        << "far beyond a minute of the offline estimate";
}
