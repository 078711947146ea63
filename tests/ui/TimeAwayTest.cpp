// A game closed and opened again: the building's play income and the boss countdown are kept
// with the save, the time away pays a share of what the building earns in play, and the
// countdown goes on where it stood, the time away counted.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/GameManager.hpp"
#include "core/SavedGame.hpp"
#include "core/Utils.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/services/HouseAdMode.hpp"
#include "platform/store/StoreEntry.hpp"
#include "support/UiFlowFixture.hpp"
#include "ui/UIManager.hpp"
#include "ui/WelcomeBack.hpp"

using engine::StoreEntry;
using game::GameManager;

namespace {

// Keeps the numbers of these cases in one place: a full boss countdown of 900 s, 60 s as the least
// wait after a start, and a quarter of the play income for the time away.
class TimeAwayTest : public test::UiFlowFixture {
protected:
    TimeAwayTest() {
        settings = SettingsWith(R"({"BossAccessTimer": 900, "BossAccessTimerDelay": 60, "OfflineIncomeFactor": 0.25})");
    }
    /// A saved game of one floor closed `seconds` ago, with the `more` keys.
    std::vector<StoreEntry> ClosedFor(long long seconds, std::vector<StoreEntry> more = {}) const {
        // The save keeps whole seconds since the epoch, so the fraction of the fixture clock's
        // time is cut before the time away is taken off. Both time keys get the same moment.
        const auto then = std::chrono::floor<std::chrono::seconds>(clock.now()).time_since_epoch().count() - seconds;
        more.push_back(StoreEntry::ofString("UniversalTime", std::to_string(then)));
        more.push_back(StoreEntry::ofString("LatestUniversalTime", std::to_string(then)));
        return Saved(0, 0, std::move(more));
    }
    GameManager& Game() const { return *GameManager::Instance(*scene); }
    std::string Message() const { return Object("Message", "WelcomeBackPopUp").getComponent<engine::Text>()->text; }
};

}  // namespace

// An hour away at 1000 a second pays 0.25 * 1000 * 3600 = 900000, the amount the message must
// name. The money equals the payment alone, so the save must bring none of its own.
TEST_F(TimeAwayTest, TheTimeAwayPaysAShareOfThePlayIncomeAndTheWelcomeBackSaysHowMuch) {
    Open(ClosedFor(3600, {StoreEntry::ofString("PlayIncome", "1000")}));
    EXPECT_FLOAT_EQ(Game().OfflinePayment(), 0.25f * 1000.0f * 3600.0f);
    EXPECT_FLOAT_EQ(Game().Money(), Game().OfflinePayment()) << "paid into the money";
    ASSERT_TRUE(Shown("WelcomeBackPopUp"));
    EXPECT_EQ(Message(), game::WelcomeBack::Message(3600.0, 900000.0f));
}

TEST_F(TimeAwayTest, AWatchedVideoPaysTheTimeAwayOnceMoreAndNoVideoChangesNothing) {
    for (const engine::HouseAdMode ads : {engine::HouseAdMode::Never, engine::HouseAdMode::Instant}) {
        const bool watched = ads == engine::HouseAdMode::Instant;
        SCOPED_TRACE(watched ? "watched" : "no video");
        // The ad mode is chosen before Open, so each pass starts a fresh game with its own answer
        // to the Double button.
        adMode = ads;
        Open(ClosedFor(3600, {StoreEntry::ofString("PlayIncome", "1000")}));
        const double away = Game().OfflinePayment();
        ASSERT_TRUE(Shown("WelcomeBackPopUp"));
        const double before = Game().Money();
        TapWidget("Double", "WelcomeBackPopUp");
        Play(0.5f);
        EXPECT_EQ(Shown("WelcomeBackPopUp"), !watched) << "without a video the offer stays";
        // Half a second of play runs between the two readings, and kills may pay in it. The margin
        // is a thousandth of the payment, 900 on 900000, far below the second payment being looked
        // for.
        EXPECT_NEAR(Game().Money() - before, watched ? away : 0.0, 0.001 * away) << "a few kills aside";
    }
}

// A missing rate and one that is no number take the same path: the payment is the passive income
// times 3600 s, cut to a whole number, without the 0.25 share. The check above zero comes first,
// since two zeros would also be equal.
TEST_F(TimeAwayTest, ASaveOfAnOlderBuildOrADamagedRateIsPaidThePassiveIncomeAsBefore) {
    for (const std::vector<StoreEntry>& saved :
         {ClosedFor(3600), ClosedFor(3600, {StoreEntry::ofString("PlayIncome", "lots")})}) {
        Open(saved);
        EXPECT_GT(Game().OfflinePayment(), 0.0f);
        EXPECT_FLOAT_EQ(Game().OfflinePayment(), std::trunc(Game().PassiveIncome() * 3600.0f));
        EXPECT_FALSE(Game().PlayIncomeMeasure().HasMeasure()) << "measured afresh";
    }
}

TEST_F(TimeAwayTest, ThePlayIncomeIsSavedAndGoesOnAtTheNextStart) {
    Open();  // a new game
    EXPECT_FALSE(store.hasKey(game::SavedGame::PlayIncomeKey));
    Play(60.0f);
    Game().Save();
    // ReadRate gives an empty optional when there is no usable rate, so the ASSERT has to stand
    // before the value is read.
    const std::optional<double> saved = game::SavedGame::ReadRate(store, game::SavedGame::PlayIncomeKey);
    ASSERT_TRUE(saved);
    EXPECT_NEAR(*saved, Game().PlayIncomeMeasure().PerSecond(), 1e-3);
    EXPECT_GT(*saved, 5.0 * Game().PassiveIncome()) << "kills pay far more than the offline estimate";

    // Reopens from exactly what Save wrote. The rate may drift by 2 %, as the measure goes on with
    // the play of the new run.
    Open(store.entries());
    EXPECT_NEAR(Game().PlayIncome(), *saved, 0.02 * *saved) << "a second of play since";
}

// The time away comes off the saved countdown: 300 - 60 = 240. After three hours 300 - 10800 is
// below zero, so the 60 s of BossAccessTimerDelay apply instead, as they do for a saved 0. A saved
// 5000 is cut to 900, and without a saved value the countdown is 900 / 2 = 450.
TEST_F(TimeAwayTest, TheBossCountdownGoesOnWhereItStoodTheTimeAwayCounted) {
    struct Case {
        const char* what;
        std::vector<StoreEntry> saved;
        float countdown;  // at the start, once the welcome picture has gone
    };
    const Case cases[] = {
        {"a new game: half the countdown", {}, 450.0f},
        {"a save without a countdown: half of it", ClosedFor(0), 450.0f},
        {"closed for a minute", ClosedFor(60, {StoreEntry::ofInt("BossCountdown", 300)}), 240.0f},
        {"closed for three hours: open a minute after the start",
         ClosedFor(3 * 3600, {StoreEntry::ofInt("BossCountdown", 300)}), 60.0f},
        {"open when closed: a minute after the start", ClosedFor(0, {StoreEntry::ofInt("BossCountdown", 0)}), 60.0f},
        {"more than the full countdown: the full one", ClosedFor(0, {StoreEntry::ofInt("BossCountdown", 5000)}),
         900.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.saved);
        // Less the welcome picture's second at most.
        EXPECT_NEAR(game::UIManager::Instance(*scene)->Boss().BossAccessCurrentTimer(), c.countdown, 1.0f);
    }
    Open(ClosedFor(0, {StoreEntry::ofInt("BossCountdown", 300)}));
    Play(10.0f);
    Game().Save();
    // The welcome picture has used part of a second, so after 10 s between 289 and 290 are left,
    // and the fraction is dropped on saving.
    EXPECT_EQ(store.getInt(game::SavedGame::BossCountdownKey), 289) << "the whole seconds left";
}
