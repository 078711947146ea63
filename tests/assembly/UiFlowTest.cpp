// The core loop played with the mouse on the game's own scene, headless, on a real saved game.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "actors/Cop.hpp"
#include "assembly/GameContext.hpp"
#include "assembly/GameScene.hpp"
#include "bonuses/BonusSpawner.hpp"
#include "core/GameManager.hpp"
#include "core/NumberNotation.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "floors/LockedRoom.hpp"
#include "layouts/WelcomeBackPopupLayout.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/system/Application.hpp"
#include "sounds/AudioManager.hpp"
#include "support/ShippedAssets.hpp"
#include "support/UiFlowFixture.hpp"
#include "ui/PopUp.hpp"
#include "ui/UIManager.hpp"
#include "ui/WelcomeBack.hpp"

using engine::StoreEntry;
using game::GameManager;
using game::LaneGenerator;

namespace {

// Cops that never fire on their own: the money changes only through what the player does.
constexpr const char* kQuietCops = R"({"CopAttackDelay": 1000})";

// Plays the game through taps, drags and keys at screen points, then checks money, levels, popups
// and saved keys. A test first chooses its settings, then opens a scene from a list of saved
// entries, because changed settings matter only to a scene built after them. Tap points are looked
// up from the objects of the current scene, so they have to be asked for again after each opening.
// Where a result needs time, such as a bullet's flight, the test steps some frames before it
// checks.
class UiFlowTest : public test::UiFlowFixture {
protected:
    // Floors are counted from zero, and the point is worked out at each call, so it follows the
    // camera and the current scene.
    glm::vec2 UpgradePlate(int floor) const {
        return ScreenOf(*Floor(floor).SceneObject().findDescendant("UpgradeButton"));
    }
    glm::vec2 UnlockButton() const {
        return ScreenOf(*game::LaneGenerator::Instance(*scene)->LockedLane()->findDescendant("UnlockButton"));
    }
    // A bare stretch of the ground floor's wall: no plate, no cop, no zombie's head.
    glm::vec2 FloorWall() const { return ScreenOf(Floor(0).SceneObject(), {1.6f, 2.0f}); }
    engine::SceneObject& CopCamera() const { return *Floor(0).SceneObject().findChild("CopCamera"); }
    engine::Button& LevelUpButton() const { return *Object("LevelUpButton").getComponent<engine::Button>(); }
    // A saved game closed `seconds` ago, with every lesson done and the `more` keys.
    std::vector<StoreEntry> ClosedFor(long long seconds, std::vector<StoreEntry> more = {}) const {
        const auto then = std::chrono::floor<std::chrono::seconds>(clock.now()).time_since_epoch().count() - seconds;
        more.push_back(StoreEntry::ofString("UniversalTime", std::to_string(then)));
        more.push_back(StoreEntry::ofString("LatestUniversalTime", std::to_string(then)));
        return Saved(0, 0, std::move(more));
    }
};

}  // namespace

TEST_F(UiFlowTest, TheHudControllerHasEveryWidgetOfTheBuilding) {
    Open(Saved(0, 0));
    const game::UIManager& ui = *game::UIManager::Instance(*scene);
    const game::HudValues::Parts& values = ui.Values().parts;
    const game::BossScreens::Parts& boss = ui.Boss().parts;
    const game::HudPopups::Parts& popups = ui.Popups().parts;
    // Plain void pointers let widgets of unrelated types share one array. A failure prints the
    // position counted from zero, so "widget 2" is the bonus screen; a new widget belongs in this
    // list too.
    const void* widgets[] = {
        ui.Camera()._bossCamera,
        ui.Taps()._tapFeedback,
        ui._bonusScreen,
        values.money,
        values.level,
        values.levelUp,
        values.levelUpFilling,
        values.levelUpTrainingHand,
        values.additionalBackground,
        values.levelUpBanner,
        values.doubleDamage.duration,
        values.doubleDamage.bar,
        values.doubleDamage.active,
        values.doubleDamage.inactive,
        values.doubleIncome.duration,
        values.doubleIncome.bar,
        values.doubleIncome.active,
        values.doubleIncome.inactive,
        boss.bossButton,
        boss.escapeTimer,
        boss.bossTrainingHand,
        boss.additionalBackground,
        boss.doubleDamageButton,
        boss.doubleIncomeButton,
        boss.preBossPopUp,
        boss.preBossDuration,
        boss.preBossSquad,
        boss.preBossPrize,
        boss.winPopUp,
        boss.winSquad,
        boss.winPrize,
        boss.failPopUp,
        boss.failPrize,
        popups.upgradePopup,
        popups.settingsPopup,
        popups.quitPopUp.get(),
        popups.instantMoneyPopUp,
        popups.instantMoneyValue,
        popups.doubleDamagePopUp,
        popups.doubleDamageTake,
        popups.doubleIncomePopUp,
        popups.doubleIncomeTake,
        popups.adNotReady,
        popups.welcomeBackPopUp,
        popups.welcomeBackMessage,
        popups.eventReminderPopUp,
        popups.eventWinPopUp,
        popups.eventWinPrize,
    };
    for (std::size_t i = 0; i < std::size(widgets); ++i) EXPECT_NE(widgets[i], nullptr) << "widget " << i;
    // The loop above would accept any camera, so this ties the pointer to the right object.
    EXPECT_EQ(ui.Camera()._bossCamera, &Object("CameraBoss"));
}

TEST_F(UiFlowTest, ATapOnAFloorFiresItsCopAtOnce) {
    settings = SettingsWith(kQuietCops);
    Open(Saved(0, 0));
    Play(1.5f);  // the first zombies walk in
    // Without a zombie on the floor the shot would have nothing to hit, and the money check below
    // would fail for the wrong reason.
    ASSERT_FALSE(Floor(0).Zombies().empty());
    ASSERT_EQ(game::GameManager::Money(*scene), 0.0f);
    Tap(FloorWall());
    Play(0.2f);  // the bullet's flight
    EXPECT_GT(game::GameManager::Money(*scene), 0.0f) << "one shot kills a zombie of the first floor";
}

TEST_F(UiFlowTest, ADragScrollsTheBuildingAndStopsAtTheTopFloorAndTheGround) {
    Open(Saved(0, 0));
    const float start = MainCameraY();
    // The finger pulls the building down: the camera climbs, up to one floor above its start
    // for a building of one floor, however far the finger goes.
    Drag(kHighOnScreen, kLowOnScreen, 0.5f);
    const float afterOneDrag = MainCameraY();
    EXPECT_GT(afterOneDrag, start);
    // These drags push on against the upper limit, so the exact comparison below checks the stop
    // and not the length of one drag.
    for (int drag = 0; drag < 3; ++drag) Drag(kHighOnScreen, kLowOnScreen, 0.5f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(MainCameraY(), start + settings->LaneSpacing());
    // As many drags down as there were up, and the camera must end exactly where it began, not
    // below the ground.
    for (int drag = 0; drag < 4; ++drag) Drag(kLowOnScreen, kHighOnScreen, 0.5f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(MainCameraY(), start);
}

TEST_F(UiFlowTest, TheUpgradePlateOpensThePopupWithTheCopsCloseUpAndThePopupBuysRanks) {
    settings = SettingsWith(kQuietCops);
    const float price = settings->UpgradeCost();
    struct Case {
        const char* what;
        int money;
        int rank;
        int rankAfter;
        float moneyAfter;
    };
    // With a price P, P + 1000 leaves 1000 and P leaves 0, while P - 1 buys nothing and stays
    // whole. At rank 100 even ample money buys nothing. The 2000000000 fits a 32-bit int and is
    // exact as a float, so the comparison loses nothing.
    const Case cases[] = {
        {"enough money", static_cast<int>(price) + 1000, 0, 1, 1000.0f},
        {"exactly the price", static_cast<int>(price), 0, 1, 0.0f},
        {"one dollar short", static_cast<int>(price) - 1, 0, 0, price - 1.0f},
        {"the last rank", 2000000000, 100, 100, 2000000000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens its own saved game, so rank and money from the case before do not carry
        // over.
        Open(Saved(c.money, 0, {StoreEntry::ofInt("LanesQuantity", 1), StoreEntry::ofInt("Lane0Level", c.rank)}));
        Tap(UpgradePlate(0));
        ASSERT_TRUE(Shown("UpgradePopup"));
        // The close-up belongs to the way in through the plate; a tap on the cop opens the same
        // popup without it.
        EXPECT_TRUE(CopCamera().activeSelf());
        TapWidget("Upgrade", "UpgradePopup");
        EXPECT_EQ(Floor(0).CurrentUpgradeLevel(), c.rankAfter);
        EXPECT_FLOAT_EQ(game::GameManager::Money(*scene), c.moneyAfter);
        EXPECT_TRUE(Shown("UpgradePopup")) << "the popup stays open for the next rank";
        TapWidget("Cancel", "UpgradePopup");
        EXPECT_FALSE(Shown("UpgradePopup"));
        EXPECT_FALSE(CopCamera().activeSelf());
    }
}

TEST_F(UiFlowTest, CancelClosesTheUpgradePopupWhileItsLessonPointsAtUpgrade) {
    settings = SettingsWith(kQuietCops);
    std::vector<StoreEntry> saved = Saved(static_cast<int>(settings->UpgradeCost()) + 1000, 0);
    // The entry is changed in place instead of appended, so the list does not hold the key twice.
    // If the key were absent nothing would change, and the assertion on the hand would report it.
    for (StoreEntry& entry : saved)
        if (entry.key == "TrainingStep1") entry = StoreEntry::ofInt("TrainingStep1", 0);  // the second upgrade lesson
    Open(saved);
    Tap(UpgradePlate(0));
    ASSERT_TRUE(Shown("UpgradePopup"));
    ASSERT_TRUE(Shown("TrainingHand")) << "the lesson's hand points at UPGRADE";
    TapWidget("Cancel", "UpgradePopup");
    EXPECT_FALSE(Shown("UpgradePopup"));
    EXPECT_EQ(Floor(0).CurrentUpgradeLevel(), 0) << "cancelling buys nothing";
    // The flag must be cleared on cancel as well as on a purchase, or the abandoned lesson would
    // still count as running.
    EXPECT_FALSE(game::SceneContext::Of(*scene).IsTrainingInProgress) << "the hint gives way to the others";
}

TEST_F(UiFlowTest, ATapOnTheCopOpensHisFloorsUpgradePopupWithoutTheCloseUp) {
    settings = SettingsWith(kQuietCops);
    Open(Saved(0, 0));
    // The offset lifts the point 0.9 above the cop's origin, so that the tap lands on him.
    Tap(ScreenOf(Floor(0)._cop->object(), {0.0f, 0.9f}));
    EXPECT_TRUE(Shown("UpgradePopup"));
    EXPECT_FALSE(CopCamera().activeSelf());
    EXPECT_EQ(game::GameManager::Money(*scene), 0.0f) << "the tap was the cop's, not a shot";
}

TEST_F(UiFlowTest, TheLevelUpButtonIsPressableExactlyWhenTheBarIsFull) {
    // The save stands one point short of the threshold, so any kill worth at least 1 is enough:
    // 2999 + 1 = 3000.
    settings = SettingsWith(R"({"EXPForLevel": 3000})");
    Open(Saved(0, 0, {StoreEntry::ofInt("EXP", 2999)}));
    Tap(FloorWall());  // the first kill's experience fills the bar
    Play(0.2f);
    ASSERT_GE(game::GameManager::Instance(*scene)->CurrentExp(), 3000.0f);
    EXPECT_TRUE(LevelUpButton().interactable);
    TapWidget("LevelUpButton");
    EXPECT_EQ(game::GameManager::Instance(*scene)->CurrentLevel(), 1.0f);
    EXPECT_FALSE(LevelUpButton().interactable) << "the bar starts again";
    // Pressed again while disabled: the level must stay at 1, which shows that the button's state
    // blocks the action and is not just a look.
    TapWidget("LevelUpButton");
    EXPECT_EQ(game::GameManager::Instance(*scene)->CurrentLevel(), 1.0f);
}

TEST_F(UiFlowTest, TheLockedFloorBuysTheNextFloorOnlyWithTheLevelAndTheMoney) {
    settings = SettingsWith(kQuietCops);
    // The second floor costs the base price times the growth once. Saved money is a whole number,
    // so the product is cut to an int; the first case, which expects exactly zero left, relies on
    // that product being whole.
    const int price = static_cast<int>(settings->NewLanePrice() * settings->NewLanePriceGrowth());
    struct Case {
        const char* what;
        int level;
        int money;
        std::size_t floorsAfter;
        float moneyAfter;
    };
    // Each refused case misses a single condition by one, level 4 instead of 5 or one dollar less,
    // and must leave the money untouched.
    const Case cases[] = {
        {"level and money", 5, price, 2, 0.0f},
        {"one level short", 4, price, 1, static_cast<float>(price)},
        {"one dollar short", 5, price - 1, 1, static_cast<float>(price - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(Saved(c.money, c.level));
        Tap(UnlockButton());
        EXPECT_EQ(game::LaneGenerator::Instance(*scene)->Lanes().size(), c.floorsAfter);
        EXPECT_FLOAT_EQ(game::GameManager::Money(*scene), c.moneyAfter);
    }
}

// The levels a floor asks for are the designer's: with three, the locked floor lists levels 3,
// 6 and 9, and the second floor opens at level 3.
TEST_F(UiFlowTest, TheLevelsAFloorAsksForComeFromTheBalance) {
    settings = SettingsWith(R"({"CopAttackDelay": 1000, "LevelsPerLane": 3})");
    // The money is enough in both openings below, so the level alone decides.
    const int price = static_cast<int>(settings->NewLanePrice() * settings->NewLanePriceGrowth());
    Open(Saved(price, 2));
    Play(0.1f);
    const game::LockedRoom& room =
        *game::LaneGenerator::Instance(*scene)->LockedLane()->getComponent<game::LockedRoom>();
    // Asserted before the entries 0 and 2 are read. Entry i shows 3 * (i + 1), so the last one
    // reads level 9.
    ASSERT_EQ(room._parts.levelTexts.size(), 3u);
    EXPECT_EQ(room._parts.levelTexts[0]->text, "Level 3");
    EXPECT_EQ(room._parts.levelTexts[2]->text, "Level 9");
    Tap(UnlockButton());
    EXPECT_EQ(game::LaneGenerator::Instance(*scene)->Lanes().size(), 1u) << "level 2 is one short";

    Open(Saved(price, 3));
    Tap(UnlockButton());
    EXPECT_EQ(game::LaneGenerator::Instance(*scene)->Lanes().size(), 2u);
}

TEST_F(UiFlowTest, TheSettingsPopupStopsTheGameUntilItIsClosed) {
    Open(Saved(0, 0));
    TapWidget("SettingsButton");
    ASSERT_TRUE(Shown("SettingsPopup"));
    // Read once the popup is open, so a kill just before that does not disturb the comparison. The
    // cops keep their normal delay here, so only the stopped game can hold the money still.
    const float money = game::GameManager::Money(*scene);
    Play(3.0f);
    // Frames still run while the popup is open, but each advances game time by zero. Buttons must
    // therefore work without game time, or Close could never be pressed.
    EXPECT_EQ(scene->time().deltaTime(), 0.0f);
    EXPECT_EQ(game::GameManager::Money(*scene), money) << "nobody fires while the game stands still";
    TapWidget("Close", "SettingsPopup");
    EXPECT_FALSE(Shown("SettingsPopup"));
    EXPECT_FLOAT_EQ(scene->time().deltaTime(), kFrame);
}

TEST_F(UiFlowTest, TheBackKeyOpensTheQuitPopupOverAnyOtherAndItsButtonsStayOrQuit) {
    settings = SettingsWith(kQuietCops);
    Open(Saved(0, 0));
    Tap(UpgradePlate(0));
    ASSERT_TRUE(Shown("UpgradePopup"));
    EXPECT_FALSE(game::PopUp::isOpen(*scene)) << "the upgrade popup holds back no falling bonus";
    Press("escape");
    EXPECT_TRUE(Shown("QuitPopUp"));
    EXPECT_TRUE(game::PopUp::isOpen(*scene));
    // One key press must not both open the question and answer it; only the Quit button asks the
    // application to end.
    EXPECT_FALSE(scene->system<engine::Application>().quitRequested()) << "the press that opened it does not quit";
    TapWidget("Stay", "QuitPopUp");
    EXPECT_FALSE(Shown("QuitPopUp"));
    // The upgrade popup is still open at this point, so this also shows again that it does not
    // count here.
    EXPECT_FALSE(game::PopUp::isOpen(*scene));
    EXPECT_TRUE(Shown("UpgradePopup")) << "the quit question came over the upgrade popup and left it open";
    TapWidget("Cancel", "UpgradePopup");
    EXPECT_FALSE(Shown("UpgradePopup"));

    Press("escape");
    ASSERT_TRUE(Shown("QuitPopUp"));
    TapWidget("Quit", "QuitPopUp");
    EXPECT_TRUE(scene->system<engine::Application>().quitRequested());
}

TEST_F(UiFlowTest, TheBackKeyDoesNothingWhileTheWelcomePictureShows) {
    store.replaceAll(Saved(0, 0));
    // The scene is built by hand and stepped once, because the key has to be pressed while the
    // welcome is still showing.
    scene = std::make_unique<engine::Scene>();
    game::GameScene::build(*scene,
                           game::GameContext{testing_support::shippedAssets(settings), store, dir.path(), clock});
    scene->step(kFrame);
    ASSERT_FALSE(game::GameManager::Instance(*scene)->IsWelcomeOver());
    Press("escape");
    EXPECT_FALSE(Shown("QuitPopUp"));
    // One second outlasts the welcome, which the scene's own test measures at about 0.75 seconds.
    Play(1.0f);
    ASSERT_TRUE(game::GameManager::Instance(*scene)->IsWelcomeOver());
    Press("escape");
    EXPECT_TRUE(Shown("QuitPopUp"));
}

namespace {

// The component is used without a check, so the object must carry a Text. The string is returned
// as a copy and stays valid when the label changes later.
std::string TextOf(const engine::SceneObject& object) { return object.getComponent<engine::Text>()->text; }

}  // namespace

// --- welcome back --------------------------------------------------------------------------------

TEST_F(UiFlowTest, AStartThatPaysForTheTimeAwaySaysSoOnceTheWelcomeIsOver) {
    Open(ClosedFor(3600));
    const GameManager& game = *GameManager::Instance(*scene);
    ASSERT_GT(game.OfflinePayment(), 0.0f);
    ASSERT_TRUE(Shown("WelcomeBackPopUp"));
    // The expected text comes from the same function the game uses, so this checks the time and
    // the amount passed to it and leaves the wording free to change.
    EXPECT_EQ(Object("WelcomeBackPopUp").findDescendant("Message")->getComponent<engine::Text>()->text,
              game::WelcomeBack::Message(3600.0, game.OfflinePayment()));
    // Unlike the upgrade popup, this one counts as open for the rest of the game.
    EXPECT_TRUE(game::PopUp::isOpen(*scene));
    TapWidget("OK", "WelcomeBackPopUp");
    Play(0.1f);
    EXPECT_FALSE(Shown("WelcomeBackPopUp"));
}

TEST_F(UiFlowTest, TheWelcomeBackGreetsOnlyARealAbsenceButEveryAbsenceIsPaid) {
    settings = SettingsWith(R"({"WelcomeBackAfter": 60})");
    struct Case {
        long long secondsAway;
        bool greeted;
    };
    // The limit is inclusive: with 60 set, 59 seconds away bring no greeting and 60 do.
    for (const Case c : {Case{5, false}, Case{59, false}, Case{60, true}, Case{3600, true}}) {
        SCOPED_TRACE(c.secondsAway);
        Open(ClosedFor(c.secondsAway));
        EXPECT_GT(GameManager::Instance(*scene)->OfflinePayment(), 0.0f) << "the time away is paid all the same";
        EXPECT_EQ(Shown("WelcomeBackPopUp"), c.greeted);
    }
}

// The popup is read at a glance: the player's first press on it closes it wherever it lands,
// and that press reaches nothing under it: no shot, no upgrade popup, no level-up, no settings.
TEST_F(UiFlowTest, TheFirstPressOnTheWelcomeBackClosesItAndDoesNothingElse) {
    settings = SettingsWith(R"({"CopAttackDelay": 1000, "EXPForLevel": 100})");
    struct Case {
        const char* what;
        // A function instead of a fixed point, because the target exists only after the case has
        // opened its scene, and the falling icon moves until the moment of the tap.
        std::function<glm::vec2()> point;
        float wait = 1.5f;  // zombies walk in under the popup (and then stand in front of the plate)
    };
    const Case cases[] = {
        {"OK", [this] { return WidgetCentre(game::WelcomeBackPopupLayout::okName, "WelcomeBackPopUp"); }},
        {"the message", [this] { return WidgetCentre("Message", "WelcomeBackPopUp"); }},
        {"a floor's wall under the backdrop, beside the panel",
         [this] {
             return ScreenOf(Floor(0).SceneObject(), {4.0f, 2.0f});
         }},
        {"the upgrade plate under the backdrop", [this] { return UpgradePlate(0); }, 0.1f},
        {"the level-up button under the backdrop", [this] { return WidgetCentre("LevelUpButton"); }},
        {"the settings under the backdrop", [this] { return WidgetCentre("SettingsButton"); }},
        {"a falling icon under the backdrop", [this] { return ScreenOf(Object("DoubleDamageBonus")); },
         5.0f},  // below the top bar by then
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 5000 experience against a threshold of 100 keeps the level-up button live, so a press
        // leaking through the popup would show as a new level.
        Open(ClosedFor(3600, {StoreEntry::ofInt("EXP", 5000)}));
        game::BonusSpawner::Instance(*scene)->SpawnDoubleDamage();
        Play(c.wait);
        ASSERT_TRUE(Shown("WelcomeBackPopUp"));
        // The case with the short wait is left out, since its zombies have not walked in yet.
        if (c.wait >= 1.5f) {
            ASSERT_FALSE(Floor(0).Zombies().empty());
        }
        ASSERT_TRUE(LevelUpButton().interactable);
        // Taken right before the tap. With the cops' long delay, a change afterwards could only
        // come from a shot set off by that tap.
        const float money = GameManager::Money(*scene);
        Tap(c.point());
        Play(0.3f);  // a bullet's flight
        EXPECT_FALSE(Shown("WelcomeBackPopUp"));
        EXPECT_EQ(GameManager::Money(*scene), money) << "no shot was fired";
        EXPECT_EQ(GameManager::Instance(*scene)->CurrentLevel(), 0.0f);
        for (const char* popup : {"UpgradePopup", "SettingsPopup", "DoubleDamagePopUp"})
            EXPECT_FALSE(Shown(popup)) << popup;
        EXPECT_TRUE(Shown("DoubleDamageBonus")) << "the icon is still to take";
        // Shows that the popup swallowed one press only and does not go on blocking input once it
        // has closed.
        TapWidget("SettingsButton");
        EXPECT_TRUE(Shown("SettingsPopup")) << "the next press is the game's again";
    }
}

TEST_F(UiFlowTest, ADragOnTheWelcomeBackClosesItWithoutScrollingTheBuilding) {
    // Three floors give the camera room to scroll, so a still camera means the drag was held back
    // and not that it was at its limit.
    Open(ClosedFor(3600, {StoreEntry::ofInt("LanesQuantity", 3)}));
    ASSERT_TRUE(Shown("WelcomeBackPopUp"));
    const float start = MainCameraY();
    Drag(kHighOnScreen, kLowOnScreen, 0.5f);
    Play(0.5f);
    EXPECT_FALSE(Shown("WelcomeBackPopUp"));
    EXPECT_FLOAT_EQ(MainCameraY(), start);
    // The same drag again: it moves the camera now, so the first one would have moved it too
    // without the popup.
    Drag(kHighOnScreen, kLowOnScreen, 0.5f);
    EXPECT_GT(MainCameraY(), start) << "the next drag is the building's again";
}

// Whatever levels the player up, the level on the HUD follows at once: the level-up button, and
// in developer builds the settings' shortcut of five levels.
TEST_F(UiFlowTest, TheLevelLabelFollowsEveryLevelUp) {
    settings = SettingsWith(R"({"EXPForLevel": 100, "CopAttackDelay": 1000})");
    // 5000 experience is well over the 100 needed, so the button can be pressed straight away.
    Open(Saved(0, 11, {StoreEntry::ofInt("EXP", 5000)}));
    ASSERT_EQ(TextOf(Object("Level")), "LVL 11");
    TapWidget("LevelUpButton");
    EXPECT_EQ(TextOf(Object("Level")), "LVL 12");
#ifdef DEADRISE_DEVELOPER_BUILD
    TapWidget("SettingsButton");
    TapWidget("MoneyShortcut", "SettingsPopup");
    // 12 + 5 = 17. The settings popup holds game time at zero, so the label has to change without
    // waiting for it to run on.
    EXPECT_EQ(TextOf(Object("Level")), "LVL 17") << "behind the open popup";
    TapWidget("Close", "SettingsPopup");
    EXPECT_EQ(TextOf(Object("Level")), "LVL 17");
    EXPECT_EQ(GameManager::Instance(*scene)->CurrentLevel(), 17.0f);
#endif
}

TEST_F(UiFlowTest, NoWelcomeBackWithoutPay) {
    // Whole seconds since the epoch, the form the saved times use; adding 600 puts the latest time
    // seen ten minutes ahead of the clock.
    const auto now = std::chrono::floor<std::chrono::seconds>(clock.now()).time_since_epoch().count();
    // A new game, a save without a time, and a clock moved back behind the latest time seen.
    for (const std::vector<StoreEntry>& saved :
         {std::vector<StoreEntry>{}, Saved(0, 0),
          Saved(0, 0, {StoreEntry::ofString("LatestUniversalTime", std::to_string(now + 600))})}) {
        Open(saved);
        EXPECT_EQ(GameManager::Instance(*scene)->OfflinePayment(), 0.0f);
        EXPECT_FALSE(Shown("WelcomeBackPopUp"));
    }
}

TEST_F(UiFlowTest, TheNotationSwitchRewritesTheAmountsAndIsSavedWithTheGame) {
    settings = SettingsWith(kQuietCops);
    Open(Saved(1500, 0));
    EXPECT_EQ(TextOf(Object("Money")), "$ 1.5K");
    TapWidget("SettingsButton");
    TapWidget("NotationSwitch");
    EXPECT_EQ(TextOf(Object("Money")), "$ 1.50e3") << "at once, behind the open popup";
    TapWidget("Close", "SettingsPopup");
    Tap(UpgradePlate(0));
    ASSERT_TRUE(Shown("UpgradePopup"));
    // The cost depends on the settings, so only the exponent's letter is looked for and not an
    // exact amount.
    EXPECT_NE(TextOf(*Object("UpgradePopup").findDescendant("UpgradeCost")).find('e'), std::string::npos)
        << TextOf(*Object("UpgradePopup").findDescendant("UpgradeCost"));

    game::GameManager::Instance(*scene)->Save();
    // The default of -1 tells a key that was never written from one saved as 0.
    EXPECT_EQ(store.getInt(game::NotationKey, -1), 1);
    // Open starts from the list it is given, so the setting is passed in here instead of being
    // taken over from the save above.
    Open(Saved(1500, 0, {engine::StoreEntry::ofInt(game::NotationKey, 1)}));
    EXPECT_EQ(TextOf(Object("Money")), "$ 1.50e3") << "the saved setting holds from the start";
    TapWidget("SettingsButton");
    TapWidget("NotationSwitch");
    EXPECT_EQ(TextOf(Object("Money")), "$ 1.5K");
}

TEST_F(UiFlowTest, TheMKeyMutesEverythingAndUnmutesEverything) {
    Open(Saved(0, 0));
    const game::AudioManager& audio = *game::AudioManager::Instance(*scene);
    TapWidget("SettingsButton");
    // Leaves music off and sound on, the mixed state in which flipping each one separately would
    // turn the music back on.
    TapWidget("MusicSwitch");
    ASSERT_TRUE(audio.Music()->mute());
    ASSERT_FALSE(audio.Sounds()->mute());
    Press("m");
    EXPECT_TRUE(audio.Music()->mute());
    EXPECT_TRUE(audio.Sounds()->mute()) << "one switch off: M turns the other off too";
    const auto& musicIcon = *Object("Icon", "MusicSwitch").getComponent<engine::Image>();
    const auto& soundIcon = *Object("Icon", "SoundSwitch").getComponent<engine::Image>();
    EXPECT_TRUE(soundIcon.color.isNear(musicIcon.color, 0.01f)) << "the switches show both off";
    // With both off, the same key brings both back, including the music that was switched off by
    // its own switch.
    Press("m");
    EXPECT_FALSE(audio.Music()->mute());
    EXPECT_FALSE(audio.Sounds()->mute());
}
