// The seven lessons on the game's own scene, headless, on a real saved game: where each hint shows,
// what hides it, what completes its lesson, the one-hint-at-a-time rule, and a new player led
// through all seven by following the hands with the mouse.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "core/TrainingSteps.hpp"
#include "events/RunningManManager.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "layouts/HudLayout.hpp"
#include "layouts/LessonHintLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "layouts/WelcomeBackPopupLayout.hpp"
#include "platform/drawing/RenderTarget.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/HudFixture.hpp"
#include "support/UiFlowFixture.hpp"
#include "tutorial/ModalLayer.hpp"
#include "tutorial/TapToShootTraining.hpp"
#include "tutorial/TrainingManager.hpp"
#include "ui/UIManager.hpp"

using engine::StoreEntry;
using game::GameManager;
using game::LessonHintLayout;
using game::TrainingSteps;

namespace {

// Checks on the whole course loop over this list, so a lesson left out of it would go unchecked.
constexpr TrainingSteps kEveryLesson[] = {
    TrainingSteps::LaneUpgrade1, TrainingSteps::LaneUpgrade2, TrainingSteps::RunningMan, TrainingSteps::Boss,
    TrainingSteps::NewFloor,     TrainingSteps::LevelUp,      TrainingSteps::TapToShoot};

// Cops that never fire on their own: the money and the experience change only through the player.
constexpr const char* kQuietCops = R"({"CopAttackDelay": 1000})";

// Adds to UiFlowFixture saved games with chosen lessons reopened, short ways to the tutorial's
// parts, and the screen points its hands aim at. Apart from the static helpers, its members need a
// game that Open has started.
class TutorialTest : public test::UiFlowFixture {
protected:
    /// A saved game with `money` and `level` whose `open` lessons are still to learn.
    static std::vector<StoreEntry> Lessons(int money, int level, std::initializer_list<TrainingSteps> open,
                                           std::vector<StoreEntry> more = {}) {
        // Saved marks all seven lessons learnt with a 1; the loops find the open ones by key and
        // set them back to 0. The step's number in the enum is the number in the key.
        std::vector<StoreEntry> saved = Saved(money, level, std::move(more));
        for (TrainingSteps step : open)
            for (StoreEntry& entry : saved)
                if (entry.key == "TrainingStep" + std::to_string(static_cast<int>(step))) entry.value = 0;
        return saved;
    }

    bool Done(TrainingSteps step) const { return GameManager::IsTrainingStepDone(*scene, step); }
    // Returned by reference, so a test can also set the flag, to play the part of another hint or
    // to lift the rule. It belongs to the game running now, so ask again after each Open.
    bool& Flag() const { return game::SceneContext::Of(*scene).IsTrainingInProgress; }
    game::TrainingManager& Training() const { return *game::TrainingManager::Instance(*scene); }
    game::TapToShootTraining& TapLesson() const {
        return *Object("TrainingManager").getComponent<game::TapToShootTraining>();
    }
    // Waits on the lesson's own timer, not on the scene's time, so frames that the lesson does not
    // count do not shift the checks. After 3600 frames it gives up without failing, and the checks
    // that follow have to notice.
    void PlayUntilTapLessonTimer(float seconds) {
        for (int frame = 0; frame < 60 * 60 && TapLesson()._currentTimer < seconds; ++frame) scene->step(kFrame);
    }

    // Several hands share the name TrainingHand, so each is looked up below its owner: this floor,
    // the locked floor or the upgrade popup.
    engine::SceneObject& FloorHand() const { return *Floor(0).SceneObject().findDescendant("TrainingHand"); }
    engine::SceneObject& LockedFloorHand() const {
        return *game::LaneGenerator::Instance(*scene)->LockedLane()->findDescendant("TrainingHand");
    }
    engine::SceneObject& PopupHand() const { return Object("TrainingHand", "UpgradePopup"); }
    // The plate stands in the world, so the point holds just for where the camera is at this
    // moment; take it right before the tap.
    glm::vec2 UpgradePlate() const { return ScreenOf(*Floor(0).SceneObject().findDescendant("UpgradeButton")); }

    /// Every hint of the seven lessons, in the world and on the overlay.
    std::vector<const engine::SceneObject*> Hints() const {
        // Gathered anew on each call, because Open replaces the objects these pointers lead to.
        // The darkening layer is in the list too, so a veil left behind without its hand still
        // counts as a hint.
        return {&FloorHand(),
                &LockedFloorHand(),
                &PopupHand(),
                &Object("LevelUpTrainingHand"),
                &Object("BossTrainingHand"),
                &Object("AdditionalBackground"),
                &Object("TapToShootHint"),
                &Object("RunningManHint")};
    }
    bool AnyHintShown() const {
        // A hint that is active itself but lies below a hidden parent counts as hidden.
        for (const engine::SceneObject* hint : Hints())
            if (hint->activeInHierarchy()) return true;
        return false;
    }

    /// Where a hand of the world points: its fingertip stands this far above its object.
    glm::vec2 PointOf(const engine::SceneObject& worldHand) const { return ScreenOf(worldHand, {0.0f, 0.22f}); }
    /// Where a hand of the overlay points: just above its fingertip, a third of the way across.
    static glm::vec2 PointOfWidget(const engine::SceneObject& hand) {
        // The rectangle's y counts up from the bottom, so its upper edge is y plus height. A hand
        // at x 100, y 200, 60 wide and 80 high gives x 100 + 21 = 121 and, on a screen 960 high, y
        // 960 - 280 - 10 = 670.
        const engine::Rect rect = engine::Widget::layoutOf(hand).rect();
        const float top = static_cast<float>(engine::layoutSize.y) - (rect.y + rect.height);
        return {rect.x + 0.35f * rect.width, top - 10.0f};
    }

    /// An event zombie on the street in front of the ground floor, where the running-man hint
    /// points, as a tap sees one.
    test::SnipeTarget& EventZombieAtTheHint(bool eventZombie = true, engine::SceneObject* parent = nullptr) {
        // Made by hand instead of waiting for a chase, so the test knows where it stands. The
        // returned target collects the damage of the taps that reach it, which tells a hit from a
        // miss.
        engine::SceneObject& body = scene->createObject("EventZombie", parent);
        body.setTag("Zombie");
        body.setPosition({0.0f, -1.0f, -1.0f});
        body.addComponent<engine::Collider>(engine::Collider::Sphere{0.35f, {}}).setContactMask(0);
        return body.addComponent<test::SnipeTarget>(eventZombie);
    }
};

// --- tap to shoot ------------------------------------------------------------------------------

TEST_F(TutorialTest, ANewGameShowsTheTapToShootHintAtOnceAndTheUpgradeHandWaitsForMoney) {
    // No saved entries at all makes this a new game, with the lessons still to learn.
    Open();
    EXPECT_TRUE(Shown("TapToShootHint"));
    EXPECT_FALSE(FloorHand().activeInHierarchy()) << "no upgrade is affordable yet";
    EXPECT_FALSE(Flag()) << "the tap-to-shoot hint takes no part in the rule";
    // The cost of one upgrade is added to what the player has, so from here the lack of money can
    // no longer hold the hand back.
    GameManager::Instance(*scene)->ChangeMoneyAmount(settings->UpgradeCost());
    Play(0.1f);
    EXPECT_TRUE(FloorHand().activeInHierarchy());
    EXPECT_TRUE(Flag());
}

TEST_F(TutorialTest, TheTapToShootHintStaysTwoSecondsAfterAnEarlyTapAndGoesAtFiveWithTheLessonDone) {
    struct Case {
        const char* what;
        bool tap;    // at 1 s
        float gone;  // seconds after the welcome picture
    };
    for (const Case c : {Case{"tapped at 1 s", true, 2.0f}, Case{"left alone", false, 5.0f}}) {
        SCOPED_TRACE(c.what);
        // The balance has to be set before Open, which reads it once for the game it starts.
        settings = SettingsWith(kQuietCops);
        Open(Lessons(0, 0, {TrainingSteps::TapToShoot}));
        PlayUntilTapLessonTimer(1.0f);
        if (c.tap) {
            Tap(LessonHintLayout::tapToShootTarget);
            EXPECT_TRUE(Done(TrainingSteps::TapToShoot)) << "the hand points at the floor itself";
        }
        // The hint is checked on both sides of its limit: at 1.95 s and 2 s when tapped, at 4.95 s
        // and 5 s when left alone.
        PlayUntilTapLessonTimer(c.gone - 0.05f);
        EXPECT_TRUE(Shown("TapToShootHint"));
        // Just before the limit, only the tapped case has learnt the lesson; the other learns it
        // by the time running out.
        EXPECT_EQ(Done(TrainingSteps::TapToShoot), c.tap);
        PlayUntilTapLessonTimer(c.gone);
        // One frame more, so that the hint has acted on the timer before it is looked at.
        scene->step(kFrame);
        EXPECT_FALSE(Shown("TapToShootHint"));
        EXPECT_TRUE(Done(TrainingSteps::TapToShoot));
        // Longer than either limit, so a hint that came round again would be caught.
        Play(6.0f);
        EXPECT_FALSE(Shown("TapToShootHint"));
    }
}

TEST_F(TutorialTest, TheTapToShootHintWaitsBehindAnAd) {
    Open(Lessons(0, 0, {TrainingSteps::TapToShoot}));
    // With the flag down, the ad is what is left to hold the lesson back.
    Flag() = false;
    game::SceneContext::Of(*scene).IsAdPlaying = true;
    // Six seconds would outlast the five-second limit if the time behind the ad were counted.
    Play(6.0f);
    EXPECT_TRUE(Shown("TapToShootHint"));
    EXPECT_FALSE(Done(TrainingSteps::TapToShoot));
    game::SceneContext::Of(*scene).IsAdPlaying = false;
    // The limit plus a little: the whole five seconds can still be needed once the ad is over.
    Play(5.1f);
    EXPECT_FALSE(Shown("TapToShootHint"));
    EXPECT_TRUE(Done(TrainingSteps::TapToShoot));
}

// --- the one-hint-at-a-time rule ----------------------------------------------------------------

TEST_F(TutorialTest, OpeningAnUnaffordableUpgradeClearsTheFlagWithoutCompletingTheFirstLesson) {
    settings = SettingsWith(R"({"EXPForLevel": 3000})");
    // 5000 experience against the 3000 set above fills the bar, so the level-up hand shows and
    // raises the flag, while no money keeps the upgrade out of reach.
    Open(Lessons(0, 0, {TrainingSteps::LaneUpgrade1, TrainingSteps::LevelUp}, {StoreEntry::ofInt("EXP", 5000)}));
    ASSERT_TRUE(Shown("LevelUpTrainingHand"));
    ASSERT_TRUE(Flag());
    // The popup opens even without the money for an upgrade. Opening it lowers the flag although
    // another lesson's hand raised it, and the first lesson stays open because nothing could be
    // bought.
    Tap(UpgradePlate());
    ASSERT_TRUE(Shown("UpgradePopup"));
    EXPECT_FALSE(Flag());
    EXPECT_FALSE(Done(TrainingSteps::LaneUpgrade1));
}

TEST_F(TutorialTest, TheLevelUpHandWaitsWhileTheUpgradeHandsShowAndComesWithTheNextExperience) {
    settings = SettingsWith(R"({"EXPForLevel": 3000, "CopAttackDelay": 1000})");
    // Enough for one upgrade with 100 to spare. Together with 2999 of 3000 experience it lets the
    // upgrade hand come first and a single kill fill the bar behind it.
    const int money = static_cast<int>(settings->UpgradeCost()) + 100;
    Open(Lessons(money, 0, {TrainingSteps::LaneUpgrade1, TrainingSteps::LaneUpgrade2, TrainingSteps::LevelUp},
                 {StoreEntry::ofInt("EXP", 2999)}));
    ASSERT_TRUE(FloorHand().activeInHierarchy());
    Play(1.5f);                               // the first zombies walk in
    Tap(LessonHintLayout::tapToShootTarget);  // the kill fills the bar
    Play(0.2f);
    ASSERT_GE(GameManager::Instance(*scene)->CurrentExp(), 3000.0f);
    EXPECT_FALSE(Shown("LevelUpTrainingHand")) << "the upgrade hand holds the rule";

    Tap(PointOf(FloorHand()));
    ASSERT_TRUE(Shown("UpgradePopup"));
    EXPECT_TRUE(Done(TrainingSteps::LaneUpgrade1));
    EXPECT_TRUE(PopupHand().activeInHierarchy()) << "the popup's hand takes over at once";
    EXPECT_FALSE(FloorHand().activeInHierarchy());
    // The purchase completes the second lesson and frees the rule, so from here nothing but the
    // missing call keeps the level-up hand away.
    Tap(PointOfWidget(PopupHand()));
    EXPECT_TRUE(Done(TrainingSteps::LaneUpgrade2));
    EXPECT_FALSE(PopupHand().activeInHierarchy());
    EXPECT_FALSE(Flag());
    TapWidget("Cancel", "UpgradePopup");
    // A free rule does not by itself bring a waiting hand. The level-up hint is considered again
    // when the experience changes, which is why another kill has to follow.
    EXPECT_FALSE(Shown("LevelUpTrainingHand")) << "the bar has not changed since";

    Play(1.0f);
    Tap(LessonHintLayout::tapToShootTarget);  // more experience
    Play(0.2f);
    ASSERT_TRUE(Shown("LevelUpTrainingHand"));
    Tap(PointOfWidget(Object("LevelUpTrainingHand")));
    EXPECT_TRUE(Done(TrainingSteps::LevelUp));
    EXPECT_EQ(GameManager::Instance(*scene)->CurrentLevel(), 1.0f);
    EXPECT_FALSE(Shown("LevelUpTrainingHand"));
    EXPECT_FALSE(Flag());
}

TEST_F(TutorialTest, BuyingTheFloorKeepsTheFlagUntilAnUpgradePopupOpens) {
    settings = SettingsWith(kQuietCops);
    // The price of the second floor is the base price grown once. The cast drops any fraction,
    // which the 100 added to the saved money more than makes up for.
    const int price = static_cast<int>(settings->NewLanePrice() * settings->NewLanePriceGrowth());
    Open(Lessons(price + 100, 5, {TrainingSteps::NewFloor}));
    ASSERT_TRUE(LockedFloorHand().activeInHierarchy());
    ASSERT_TRUE(Flag());
    Tap(PointOf(LockedFloorHand()));
    // The ground floor counts as one of the lanes, so two means that exactly one was bought.
    ASSERT_EQ(game::LaneGenerator::Instance(*scene)->Lanes().size(), 2u) << "the hand points at UNLOCK";
    EXPECT_TRUE(Done(TrainingSteps::NewFloor));
    Play(0.5f);
    EXPECT_FALSE(LockedFloorHand().activeInHierarchy());
    EXPECT_TRUE(Flag()) << "no other hint shows meanwhile";
    // The flag is up with no hand to show for it, and this popup is what lowers it. The plate's
    // point is worked out now, so a camera that moved since the purchase does no harm.
    Tap(UpgradePlate());
    EXPECT_FALSE(Flag());
}

// --- the running man ---------------------------------------------------------------------------

TEST_F(TutorialTest, TheRunningManHintBringsTheStreetBackShowsThreeSecondsAndComesBackOnTheNextPass) {
    Open(Lessons(0, 0, {TrainingSteps::RunningMan}));
    const float start = MainCameraY();
    // The view is scrolled up first; with the camera still at the street, its jump back could not
    // be seen.
    Drag(kHighOnScreen, kLowOnScreen, 0.5f);
    ASSERT_GT(MainCameraY(), start);
    Training().TrainingRunningMan();
    EXPECT_FLOAT_EQ(MainCameraY(), start) << "the camera jumps back to the street";
    EXPECT_TRUE(Shown("RunningManHint"));
    EXPECT_TRUE(Flag());
    // The call is repeated in each frame while the hint is up, and must not restart its time:
    // counted from the last of these calls, only 2.6 s pass before the hint is expected gone.
    for (int frame = 0; frame < 30; ++frame) {
        Training().TrainingRunningMan();  // the zombie is still in the middle: nothing more
        scene->step(kFrame);
    }
    // The thirty frames above and these 2.4 s stay just short of three seconds; the next 0.2 s
    // goes past them.
    Play(2.4f);
    EXPECT_TRUE(Shown("RunningManHint"));
    Play(0.2f);
    EXPECT_FALSE(Shown("RunningManHint")) << "gone after 3 s, untapped";
    EXPECT_FALSE(Flag());
    EXPECT_FALSE(Done(TrainingSteps::RunningMan));

    // The hint ran out without a tap, so the lesson is still open and the next call may show it
    // again.
    Training().TrainingRunningMan();  // the next lone zombie's pass
    EXPECT_TRUE(Shown("RunningManHint"));
}

TEST_F(TutorialTest, TheRunningManHintWaitsForAnotherHintAndNeverComesOnceLearnt) {
    struct Case {
        const char* what;
        bool learnt;
        bool otherHint;
    };
    for (const Case c : {Case{"another hint shows", false, true}, Case{"learnt", true, false}}) {
        SCOPED_TRACE(c.what);
        Open(c.learnt ? Saved(0, 0) : Lessons(0, 0, {TrainingSteps::RunningMan}));
        // Set by hand in place of a real hint. In the learnt case the flag is down, so the
        // finished lesson is what has to keep the hint away.
        Flag() = c.otherHint;
        // Scrolling first makes an unwanted jump of the camera visible: a refused hint must leave
        // the view alone as well as stay hidden.
        Drag(kHighOnScreen, kLowOnScreen, 0.5f);
        const float scrolled = MainCameraY();
        Training().TrainingRunningMan();
        EXPECT_FALSE(Shown("RunningManHint"));
        EXPECT_FLOAT_EQ(MainCameraY(), scrolled) << "the player keeps his view";
    }
}

TEST_F(TutorialTest, ATapOnTheEventZombieTheHintPointsAtCompletesTheLessonAndTheHintRunsItsTime) {
    settings = SettingsWith(kQuietCops);
    Open(Lessons(0, 0, {TrainingSteps::RunningMan}));
    // An ordinary zombie stands at the very spot first, so that the same tap differs only in what
    // it meets.
    test::SnipeTarget& ordinary = EventZombieAtTheHint(false);
    Training().TrainingRunningMan();
    Tap(LessonHintLayout::runningManTarget);
    EXPECT_TRUE(ordinary.damage.empty());
    EXPECT_FALSE(Done(TrainingSteps::RunningMan)) << "only an event zombie teaches the sniper";
    // It has to be gone before the event zombie takes its place, or the next tap could meet the
    // wrong one; the step lets the scene carry out the removal.
    scene->destroy(ordinary.object());
    scene->step(kFrame);

    test::SnipeTarget& zombie = EventZombieAtTheHint();
    Tap(LessonHintLayout::runningManTarget);
    // One entry of 1 means that the tap landed once, not twice.
    EXPECT_EQ(zombie.damage, std::vector<float>{1.0f}) << "the hand points at the zombie";
    EXPECT_TRUE(Done(TrainingSteps::RunningMan));
    EXPECT_TRUE(Shown("RunningManHint")) << "the hint runs its time";
    EXPECT_TRUE(Flag());
    // The hint started before the taps, so three seconds from here surely cover what was left of
    // its time.
    Play(3.0f);
    EXPECT_FALSE(Shown("RunningManHint"));
    EXPECT_FALSE(Flag());
    // With the flag down again, the learnt lesson is the reason that nothing shows.
    Training().TrainingRunningMan();
    EXPECT_FALSE(Shown("RunningManHint"));
}

TEST_F(TutorialTest, TheRunningManHandFollowsTheEventZombieAlongTheStreet) {
    settings = SettingsWith(kQuietCops);
    Open(Lessons(0, 0, {TrainingSteps::RunningMan}));
    engine::SceneObject& chase = game::RunningManManager::Instance(*scene)->object();
    // This zombie is made below the chase manager's object, unlike those of the other tests, which
    // are given no parent.
    test::SnipeTarget& zombie = EventZombieAtTheHint(true, &chase);
    Training().TrainingRunningMan();
    engine::SceneObject& hand = Object("Hand", "RunningManHint");
    // Two places along the street, since a hand that stood still could match one of them by
    // chance.
    for (const float x : {0.4f, 2.0f}) {
        zombie.object().setPosition({x, -1.0f, -1.0f});
        // The hand is moved during a frame, so a step has to come between moving the zombie and
        // measuring.
        scene->step(kFrame);
        // Both points are in screen pixels, so the hand may be off by at most one pixel; only x is
        // compared, as the zombie moves along the street.
        EXPECT_NEAR(PointOfWidget(hand).x, ScreenOf(zombie.object()).x, 1.0f) << x;
    }
    Tap(PointOfWidget(hand));
    EXPECT_TRUE(Done(TrainingSteps::RunningMan)) << "a tap where the hand points hits the zombie";
    zombie.object().setPosition({40.0f, -1.0f, -1.0f});  // far past the end of the street
    scene->step(kFrame);
    EXPECT_TRUE(Shown("RunningManHint"));
    // Only the right edge is checked, because the zombie left on that side.
    EXPECT_LT(PointOfWidget(hand).x, static_cast<float>(engine::layoutSize.x)) << "the hand stays on the screen";
}

// --- hints behind popups ------------------------------------------------------------------------

// Whatever hint is up, a popup the player opens hides it, hand and veil, and closing the popup
// brings it back while its lesson is still to learn. The level-up hand over the siege's popup was
// the first of these to be seen.
TEST_F(TutorialTest, EveryHintWaitsHiddenBehindAPopupAndComesBackWhenItCloses) {
    using Parts = std::vector<engine::SceneObject*>;
    // An empty patch gives the shipped balance, read here just for the prices. The patch each case
    // plays with leaves both prices as they are, so the sums hold there too.
    const auto balance = SettingsWith("{}");
    const int upgrade = static_cast<int>(balance->UpgradeCost()) + 100;
    const int floor = static_cast<int>(balance->NewLanePrice() * balance->NewLanePriceGrowth()) + 100;
    // The hint, open and close members are functions because the table is built before any game
    // runs, and each case opens a new scene: objects looked up here would not be the ones on the
    // screen later.
    struct Case {
        const char* what;
        std::vector<StoreEntry> saved;
        std::function<Parts()> hint;
        std::function<void()> open;
        std::function<void()> close;
    };
    // A hint of the HUD is a hand and the shared darkening layer, and both have to hide and return
    // together.
    const auto hud = [this](const char* hand) {
        return [this, hand] { return Parts{&Object(hand), &Object("AdditionalBackground")}; };
    };
    // A hint in the world has its hand and its veil below the same owner. The owner is a function,
    // copied into the result, because the floor it names exists only once the case's game is open.
    const auto world = [](std::function<engine::SceneObject&()> owner) {
        return [owner] {
            return Parts{owner().findDescendant("TrainingHand"), owner().findDescendant("TrainingOverlay")};
        };
    };
    const auto bossPopup = [this] { TapWidget(game::HudLayout::bossPressName, "BossButton"); };
    const Case cases[] = {
        // The boss button's press takes the darkening layer with it, whoever put it up.
        {"the level-up hand, the siege's popup",
         Lessons(0, 0, {TrainingSteps::LevelUp}, {StoreEntry::ofInt("EXP", 5000)}),
         [this] { return Parts{&Object("LevelUpTrainingHand")}; }, bossPopup,
         [this] { TapWidget("NotNow", "PreBossPopUp"); }},
        {"the level-up hand, the settings", Lessons(0, 0, {TrainingSteps::LevelUp}, {StoreEntry::ofInt("EXP", 5000)}),
         hud("LevelUpTrainingHand"), [this] { TapWidget("SettingsButton"); },
         [this] { TapWidget(game::PopupLayout::closeName, "SettingsPopup"); }},
        {"the boss hand, the double-income tile's popup", Lessons(0, 0, {TrainingSteps::Boss}), hud("BossTrainingHand"),
         [this] { TapWidget("Icon", "DoubleIncome"); },
         [this] { TapWidget(game::PopupLayout::closeName, "DoubleIncomePopUp"); }},
        {"the floor's upgrade hand, the welcome back", Lessons(upgrade, 0, {TrainingSteps::LaneUpgrade1}),
         world([this]() -> engine::SceneObject& { return Floor(0).SceneObject(); }),
         [this] { Object("WelcomeBackPopUp").setActive(true); },  // as a start after a long absence shows it
         [this] { TapWidget(game::WelcomeBackPopupLayout::okName, "WelcomeBackPopUp"); }},
        {"the locked floor's hand, the quit question", Lessons(floor, 5, {TrainingSteps::NewFloor}),
         world([this]() -> engine::SceneObject& { return *game::LaneGenerator::Instance(*scene)->LockedLane(); }),
         [this] { Press("escape"); }, [this] { TapWidget("Stay", "QuitPopUp"); }},
        {"the tap-to-shoot hint, the double-damage tile's popup", Lessons(0, 0, {TrainingSteps::TapToShoot}),
         [this] { return Parts{&Object("TapToShootHint")}; }, [this] { TapWidget("Icon", "DoubleDamage"); },
         [this] { TapWidget(game::PopupLayout::closeName, "DoubleDamagePopUp"); }},
        {"the running-man hint, the upgrade popup", Lessons(0, 0, {TrainingSteps::RunningMan}),
         [this] { return Parts{&Object("RunningManHint")}; }, [this] { Tap(UpgradePlate()); },
         [this] { TapWidget("Cancel", "UpgradePopup"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings = SettingsWith(R"({"BossAccessTimer": 2, "EXPForLevel": 3000, "CopAttackDelay": 1000})");
        Open(c.saved);
        Play(1.1f);  // the boss room opens after its first second
        // The last case alone leaves this lesson open, and its hint has to be asked for; the other
        // hints come up by themselves.
        if (!Done(TrainingSteps::RunningMan)) Training().TrainingRunningMan();  // the lone zombie passes
        // Looked up once and kept through the opening and the closing, so that the checks follow
        // the same objects all the way.
        const Parts hint = c.hint();
        for (const engine::SceneObject* part : hint) ASSERT_TRUE(part->activeInHierarchy()) << part->name();
        c.open();
        Play(0.1f);
        ASSERT_TRUE(game::ModalLayer::Of(*scene).IsOpen()) << "a popup is up";
        // Wider than the check on the case's own parts: no other hint may take the chance to show
        // over the popup either.
        EXPECT_FALSE(AnyHintShown());
        for (const engine::SceneObject* part : hint) EXPECT_FALSE(part->activeInHierarchy()) << part->name();
        // A second look after half a second catches a hint that hides at first but is put back by
        // a later frame.
        Play(0.5f);
        for (const engine::SceneObject* part : hint) EXPECT_FALSE(part->activeInHierarchy()) << part->name();
        c.close();
        Play(0.1f);
        for (const engine::SceneObject* part : hint) EXPECT_TRUE(part->activeInHierarchy()) << part->name();
    }
}

// A hint's time is counted only while the player can see it: behind a popup the tap-to-shoot
// lesson does not run out, nor the running-man hint its three seconds.
TEST_F(TutorialTest, AHintsTimeWaitsBehindAPopup) {
    settings = SettingsWith(kQuietCops);
    // Both timed hints can be up together, because the tap-to-shoot hint takes no part in the
    // one-hint rule.
    Open(Lessons(0, 0, {TrainingSteps::TapToShoot, TrainingSteps::RunningMan}));
    Training().TrainingRunningMan();
    TapWidget("Icon", "DoubleDamage");
    ASSERT_TRUE(Shown("DoubleDamagePopUp"));
    // Eight seconds would outlast both the five seconds of one hint and the three of the other.
    Play(8.0f);
    EXPECT_FALSE(Done(TrainingSteps::TapToShoot));
    TapWidget(game::PopupLayout::closeName, "DoubleDamagePopUp");
    Play(0.1f);
    EXPECT_TRUE(Shown("TapToShootHint"));
    EXPECT_TRUE(Shown("RunningManHint")) << "its three seconds are still to run";
    // With the 0.1 s before it, this covers both limits in full, even if nothing had been counted
    // before the popup opened.
    Play(5.0f);
    EXPECT_FALSE(Shown("TapToShootHint"));
    EXPECT_FALSE(Shown("RunningManHint"));
    EXPECT_TRUE(Done(TrainingSteps::TapToShoot));
}

// --- every lesson ------------------------------------------------------------------------------

TEST_F(TutorialTest, AGameLoadedWithEveryLessonDoneShowsNoHint) {
    settings = SettingsWith(R"({"BossAccessTimer": 2, "EXPForLevel": 3000})");
    // Money, level and experience are enough for the hints that depend on them, so the finished
    // lessons are what keeps them hidden.
    Open(Saved(1000000, 5, {StoreEntry::ofInt("EXP", 5000)}));
    // The pass is repeated each second, so the running-man hint gets several chances while the
    // boss timer of 2 runs.
    for (int second = 0; second < 4; ++second) {
        Training().TrainingRunningMan();
        Play(1.0f);
        EXPECT_FALSE(AnyHintShown()) << second << " s";
    }
    // The popup has a hand of its own, which could show only once the popup is open.
    Tap(UpgradePlate());
    ASSERT_TRUE(Shown("UpgradePopup"));
    Play(0.5f);
    EXPECT_FALSE(AnyHintShown());
    EXPECT_FALSE(Flag());
}

TEST_F(TutorialTest, ARestartNeverBringsALearntLessonBack) {
    settings = SettingsWith(kQuietCops);
    // Several times the cost, so that money is left after the one purchase and a hand missing
    // after the restart is not simply for want of it.
    const int money = 4 * static_cast<int>(settings->UpgradeCost());
    Open(Lessons(money, 0, {TrainingSteps::LaneUpgrade1, TrainingSteps::LaneUpgrade2, TrainingSteps::TapToShoot}));
    Tap(PointOf(FloorHand()));
    Tap(PointOfWidget(PopupHand()));
    TapWidget("Cancel", "UpgradePopup");
    PlayUntilTapLessonTimer(5.0f);
    scene->step(kFrame);
    // Asserted before the restart, because a lesson still open here would make the checks after it
    // meaningless.
    for (TrainingSteps step : kEveryLesson) ASSERT_TRUE(Done(step)) << static_cast<int>(step);

    GameManager::Instance(*scene)->Save();  // as the game does when it closes
    // The stored entries are handed back to Open, so the second game starts from what the first
    // one wrote.
    Open(store.entries());
    Play(3.0f);
    EXPECT_FALSE(AnyHintShown());
    // The popup is opened as well, since its hand could not be seen missing while the popup is
    // closed.
    Tap(UpgradePlate());
    ASSERT_TRUE(Shown("UpgradePopup"));
    EXPECT_FALSE(PopupHand().activeInHierarchy());
}

// A new player with the money and the level for everything follows each hand with the mouse,
// pressing where it points, until all seven lessons are learnt. Only one hand shows at a time; once
// the floor is bought the rule is held until an upgrade popup opens, and a player who sees no hand
// opens one and closes it again.
TEST_F(TutorialTest, ANewPlayerFollowingTheHandsLearnsAllSevenLessons) {
    // The order expected at the end depends on these numbers as well as on the order of the
    // branches below, so a change to either may change it.
    settings = SettingsWith(R"({"BossAccessTimer": 20, "EXPForLevel": 3000, "CopAttackDelay": 1000})");
    std::vector<StoreEntry> saved = Lessons(200000, 5, {}, {StoreEntry::ofInt("EXP", 1000000)});
    // Sets the numbered steps back to 0 by their prefix; rfind from position 0 looks at the start
    // of the key alone. The key TrainingSteps shares the prefix but holds 7 rather than one
    // lesson's state, so it is left out.
    for (StoreEntry& entry : saved)
        if (entry.key.rfind("TrainingStep", 0) == 0 && entry.key != "TrainingSteps") entry.value = 0;
    Open(saved);
    // It stands ready from the start, so that the tap on the running-man hint has something to hit
    // whenever its turn comes.
    EventZombieAtTheHint();
    std::vector<std::string> followed;
    // Rounds that follow no hand add nothing to the list, so the limit of 40 is what ends a game
    // in which a lesson fails to come.
    for (int round = 0; round < 40 && followed.size() < 7; ++round) {
        int handsShown = 0;
        // The darkening layer only accompanies a hand and the tap-to-shoot hint is outside the
        // rule, so neither is counted.
        for (const engine::SceneObject* hint : Hints())
            if (hint->activeInHierarchy() && hint->name() != "AdditionalBackground" && hint->name() != "TapToShootHint")
                ++handsShown;
        EXPECT_LE(handsShown, 1) << "one hint at a time";
        if (Shown("TapToShootHint")) {
            Tap(LessonHintLayout::tapToShootTarget);
            followed.push_back("tap to shoot");
            // After an early tap the hint stays until 2 s. Without this wait the next round would
            // find it still up and record the lesson twice.
            PlayUntilTapLessonTimer(2.0f);
            scene->step(kFrame);
        } else if (Shown("LevelUpTrainingHand")) {
            Tap(PointOfWidget(Object("LevelUpTrainingHand")));
            followed.push_back("level up");
        } else if (FloorHand().activeInHierarchy()) {
            // The popup is left open on purpose: its own hand is what the next round should find.
            Tap(PointOf(FloorHand()));
            followed.push_back("open upgrade");
        } else if (PopupHand().activeInHierarchy()) {
            Tap(PointOfWidget(PopupHand()));
            // Closed at once, because an open popup would keep the next hint hidden.
            TapWidget("Cancel", "UpgradePopup");
            followed.push_back("buy upgrade");
        } else if (LockedFloorHand().activeInHierarchy()) {
            Tap(PointOf(LockedFloorHand()));
            followed.push_back("new floor");
        } else if (Shown("BossTrainingHand")) {
            Tap(PointOfWidget(Object("BossTrainingHand")));
            EXPECT_TRUE(Shown("PreBossPopUp"));
            // Turning the siege down closes the popup without starting it; the press on the button
            // has already taught the lesson.
            TapWidget("NotNow", "PreBossPopUp");
            followed.push_back("boss");
        } else if (Shown("RunningManHint")) {
            Tap(LessonHintLayout::runningManTarget);
            followed.push_back("running man");
            // Lets the hint run its time, since it stays up after the tap and would otherwise be
            // followed again.
            Play(3.0f);
        } else if (Flag()) {
            Tap(UpgradePlate());  // no hand, yet the rule is held: the player looks at an upgrade
            TapWidget("Cancel", "UpgradePopup");
        } else {
            // Asked for only while the rule is free; the second that follows also gives the other
            // hints time to come up.
            Training().TrainingRunningMan();  // the lone zombie passes the middle of the street
            Play(1.0f);
        }
    }
    for (TrainingSteps step : kEveryLesson) EXPECT_TRUE(Done(step)) << static_cast<int>(step);
    std::string order;
    for (const std::string& lesson : followed) order += lesson + ", ";
    // One exact string checks three things together: that no lesson is missing, that none was
    // followed twice, and that they came in this order.
    EXPECT_EQ(order, "tap to shoot, level up, open upgrade, buy upgrade, new floor, running man, boss, ");
}

}  // namespace

// The boss lesson lifts the boss button above its darkening layer; its press puts the button
// back in its own place, still above the HUD's opaque band, so the next press reaches it too
// (at the band's first place the room could never be entered again).
TEST_F(TutorialTest, AfterTheBossLessonTheBossButtonStillTakesTaps) {
    settings = SettingsWith(R"({"BossAccessTimer": 2})");
    Open(Lessons(0, 0, {TrainingSteps::Boss}));
    Play(1.5f);
    ASSERT_TRUE(Shown("BossTrainingHand"));
    // The first press meets the button as the lesson lifted it, the second as that press left it.
    for (int press = 0; press < 2; ++press) {
        TapWidget(game::HudLayout::bossPressName, "BossButton");
        ASSERT_TRUE(Shown("PreBossPopUp")) << "press " << press;
        TapWidget("NotNow", "PreBossPopUp");
        // The popup has to be closed again before the next press, or the check on the second press
        // could pass on the one still open.
        ASSERT_FALSE(Shown("PreBossPopUp"));
    }
    EXPECT_TRUE(Done(TrainingSteps::Boss));
}
