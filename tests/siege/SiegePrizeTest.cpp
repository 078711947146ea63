// What a siege pays, played the way a player plays it: the pre-boss popup names the prize, FIGHT
// is tapped at its place on the screen, and the outcome's screen counts up what came in, which is
// what the money rose by.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/Utils.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/services/HouseAdMode.hpp"
#include "platform/store/StoreEntry.hpp"
#include "siege/BossRoom.hpp"
#include "support/BossRoomFixture.hpp"
#include "support/RecordingAudio.hpp"
#include "ui/RisingAmount.hpp"

using game::GameManager;

namespace {

class SiegePrizeTest : public test::BossRoomFixture {
protected:
    /// A one-floor game that earned `income` $ a second in play when it was saved, whose room
    /// opens 4 s after the start and pays `prizeSeconds` of that income.
    void OpenEarning(const std::string& income, float prizeSeconds = 600.0f) {
        settings =
            SettingsWith(R"({"BossAccessTimer": 8, "RunningManEventDelay": 100000, "SoloZombieSpawnDelay": 100000,
                                    "SiegeBuildingPayFactor": 0, "BossWinPrizeSeconds": )" +
                         std::to_string(prizeSeconds) + R"(, "BossLossPrizeShare": 0.25})");
        Open(Saved(0, 0, {engine::StoreEntry::ofString("PlayIncome", income)}));
    }
    GameManager& Game() const { return *GameManager::Instance(*scene); }
    std::string Text(const std::string& name, const std::string& inside) const {
        return Object(name, inside).getComponent<engine::Text>()->text;
    }
    std::string Money(float amount) const { return game::Utils::MoneyText(*scene, amount); }

    /// The boss button once it reads "Ready!", then FIGHT, both tapped on the screen; gives what
    /// the pre-boss popup said the siege pays. `shortSiege`: one second, held without a zombie.
    std::string EnterTheRoom(bool shortSiege) {
        EXPECT_TRUE(PlayUntil([this] { return Text("EscapeTimer", "BossButton") == "Ready!"; }, 10.0f));
        TapWidget("Icon", "BossButton");
        EXPECT_TRUE(Shown("PreBossPopUp"));
        const std::string named = Text("Prize", "PreBossPopUp");
        EXPECT_EQ(named, "Prize: " + Money(Room().WinPrize()));
        EXPECT_NEAR(Room().WinPrize(), 600.0f * Game().PlayIncome(), 0.01f * Room().WinPrize()) << "ten minutes of it";
        if (shortSiege) ShortSiege();
        TapWidget("Fight", "PreBossPopUp");
        EXPECT_TRUE(game::SceneContext::Of(*scene).isBossFight);
        return named;
    }
    void ShortSiege() {
        Room()._eventDuration = 1.0f;
        Quiet();
    }
};

}  // namespace

TEST_F(SiegePrizeTest, AWonSiegePaysThePrizeThePopupNamedAndItsScreenCountsItUp) {
    OpenEarning("1000");
    const float income = Game().PlayIncome();
    EXPECT_NEAR(income, 1000.0f, 60.0f) << "the saved rate, eased a little by the seconds played since";
    const std::string named = EnterTheRoom(true);
    const float money = Game().Money(), experience = Game().CurrentExp();
    test::RecordingBackend& sounds = test::RecordingBackend::Install(*scene);

    ASSERT_TRUE(PlayUntil([this] { return Shown("BossWinPopUp"); }, 30.0f));
    const float paid = Game().Money() - money;
    EXPECT_FLOAT_EQ(paid, Room().LastPrize());
    EXPECT_EQ("Prize: " + Money(paid), named) << "the prize named is the prize paid";
    EXPECT_LT(Game().CurrentExp() - experience, 0.001 * paid)
        << "money, as instant money is: experience comes from kills";
    EXPECT_NE(Text("Prize", "BossWinPopUp"), "PRIZE " + Money(paid)) << "the amount counts up as the screen opens";
    Play(1.0f);
    EXPECT_EQ(Text("Prize", "BossWinPopUp"), "PRIZE " + Money(paid));
    EXPECT_TRUE(sounds.Played("Upgrade")) << "the chime of money come in";
}

TEST_F(SiegePrizeTest, ALostSiegePaysItsShareOnceAndARetryWonPaysTheRest) {
    adMode = engine::HouseAdMode::Instant;
    OpenEarning("1000");
    EnterTheRoom(false);
    const float win = Room().WinPrize();
    const float money = Game().Money();

    // Nobody snipes: the zombies overrun the one cop within seconds.
    ASSERT_TRUE(PlayUntil([this] { return Shown("BossFailPopUp"); }, 30.0f));
    Play(1.0f);
    const float share = Game().Money() - money;
    EXPECT_FLOAT_EQ(share, 0.25f * win);
    EXPECT_EQ(Text("Prize", "BossFailPopUp"), "HELD OUT: " + Money(share));

    // A video, a fresh squad, lost again: nothing more. Then won: the rest of the prize.
    TapWidget("Retry", "BossFailPopUp");
    ASSERT_TRUE(PlayUntil([this] { return !Shown("BossFailPopUp"); }, 10.0f)) << "the video watched, a fresh fight";
    ASSERT_TRUE(PlayUntil([this] { return Shown("BossFailPopUp"); }, 40.0f));
    EXPECT_FLOAT_EQ(Game().Money() - money, share) << "a loss pays once a visit, however often it is retried";
    EXPECT_FALSE(Object("Prize", "BossFailPopUp").activeSelf()) << "no amount to show";
    ShortSiege();
    TapWidget("Retry", "BossFailPopUp");
    ASSERT_TRUE(PlayUntil([this] { return Shown("BossWinPopUp"); }, 30.0f));
    EXPECT_FLOAT_EQ(Game().Money() - money, win) << "a visit pays the win's prize at most";
    Play(1.0f);
    EXPECT_EQ(Text("Prize", "BossWinPopUp"), "PRIZE " + Money(win - share));

    // Back in the building and in again later: a new visit with a prize of its own.
    TapWidget("BackToBuilding", "BossWinPopUp");
    EXPECT_FALSE(game::SceneContext::Of(*scene).isBossFight);
}

// The building is hidden while the squad holds the room, but its floors fight on: it earns what
// it earned in play, money and experience alike, so the siege costs only the purchases put off.
TEST_F(SiegePrizeTest, TheFloorsGoOnEarningWhileTheSquadHoldsTheRoom) {
    settings = SettingsWith(R"({"BossAccessTimer": 8, "RunningManEventDelay": 100000, "SoloZombieSpawnDelay": 100000,
                                "SiegeBuildingPayFactor": 1})");
    Open(Saved(0, 0, {engine::StoreEntry::ofString("PlayIncome", "1000")}));
    EnterTheRoom(false);
    Quiet();
    const double money = Game().Money(), experience = Game().CurrentExp();
    const double income = Game().PlayIncome();
    Play(10.0f);
    ASSERT_TRUE(game::SceneContext::Of(*scene).isBossFight) << "the siege still on";
    EXPECT_NEAR(Game().Money() - money, 10.0 * income, 0.01 * 10.0 * income);
    EXPECT_NEAR(Game().CurrentExp() - experience, Game().Money() - money, 1e-6 * income) << "as kills pay";
    EXPECT_EQ(Game().PlayIncome(), income) << "the room's time is not the floors' measure";
}
