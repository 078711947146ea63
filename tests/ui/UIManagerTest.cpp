/*
 * Checks the HUD in two settings: UIManagerTest runs the started game with its welcome picture and
 * single-instance rules, while HudTest works the widgets, cameras and taps over floors it builds
 * itself. Input is fed to the engine first and takes effect when the scene is stepped; the results
 * are then read from widgets, camera positions, recorded shots and finished training steps. The
 * flags in SceneContext are shared by hints, scrolling, taps and sniping, so many cases set them
 * before acting. Cases about cop shots need a floor and a zombie on it before the tap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ads/AdManager.hpp"
#include "analytics/FacebookManager.hpp"
#include "core/GameManager.hpp"
#include "core/ILane.hpp"
#include "core/SceneContext.hpp"
#include "core/TrainingSteps.hpp"
#include "core/Utils.hpp"
#include "platform/base/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/system/WebBrowser.hpp"
#include "sounds/AudioManager.hpp"
#include "support/GameStateFixture.hpp"
#include "support/HudFixture.hpp"
#include "support/LessonSteps.hpp"
#include "tutorial/TrainingManager.hpp"
#include "ui/ButtonPulse.hpp"
#include "ui/UIManager.hpp"
#include "ui/UpgradePopup.hpp"

using engine::Log;
using game::GameManager;
using game::TrainingManager;
using game::TrainingSteps;
using game::UIManager;
using game_test::GameStateFixture;

namespace {

using test::LaneUpgrade1;
using test::LaneUpgrade2;
// The training steps are asked for by plain int, so the enum values are converted once here.
constexpr int LevelUpStep = static_cast<int>(TrainingSteps::LevelUp);
constexpr int RunningManStep = static_cast<int>(TrainingSteps::RunningMan);
constexpr int TapToShootStep = static_cast<int>(TrainingSteps::TapToShoot);

class UIManagerTest : public GameStateFixture {
protected:
    void SetUp() override {
        StartGame();
        // This frame counts in the cases below: the welcome picture and the boss countdown have
        // both used one Frame when a case starts.
        PlayFrames(1);
    }
};

// The two amounts add up, 999 + 501 = 1500, which crosses the thousand where the short form with K
// begins.
TEST_F(UIManagerTest, TheMoneyTextShowsTheShortNumber) {
    game::GameManager::Instance(*scene)->ChangeMoneyAmount(999.0f);
    EXPECT_EQ(moneyText->text, "$ 999");
    game::GameManager::Instance(*scene)->ChangeMoneyAmount(501.0f);
    EXPECT_EQ(moneyText->text, "$ 1.5K");
}

TEST_F(UIManagerTest, AMissingLevelTextIsSkippedAndTheMoneyStillShows) {
    ui->Values().parts.level = nullptr;
    game::GameManager::Instance(*scene)->ChangeMoneyAmount(20.0f);
    // The text is emptied after the money has changed, so "$ 20" can come only from the
    // UpdateValues call that meets the null level text.
    moneyText->text.clear();
    ui->UpdateValues();
    EXPECT_EQ(moneyText->text, "$ 20");
}

TEST_F(UIManagerTest, TheWelcomePictureStaysForTheStartSequenceThenTheGameBegins) {
    // One frame has run; the picture, hidden in the scene, is up.
    ASSERT_TRUE(welcomeScreen->activeSelf());
    // The id is taken while the picture exists. The object is destroyed later, so its pointer must
    // not be used to ask whether it is still there.
    const engine::ObjectId picture = welcomeScreen->id();
    // Together with the frame from SetUp this makes 0.75 s, at which the picture still stands; the
    // next frame takes it away.
    Play(0.75f - Frame);
    EXPECT_FALSE(game->IsWelcomeOver());
    EXPECT_TRUE(scene->isAlive(picture));
    PlayFrames(1);
    EXPECT_TRUE(game->IsWelcomeOver()) << "after 0.75 s";
    EXPECT_FALSE(scene->isAlive(picture));
}

// Half of 900 s is 450 s, less the one frame already run.
TEST_F(UIManagerTest, TheFirstBossCountdownIsHalfTheNormalOne) {
    // The shipped BossAccessTimer is 900 s; one frame of the countdown has run.
    EXPECT_FLOAT_EQ(ui->Boss().BossAccessCurrentTimer(), 450.0f - Frame);
}

TEST_F(UIManagerTest, ASecondHudRemovesItselfWithAWarning) {
    engine::SceneObject& second = scene->createObject("SecondUIManager");
    second.addComponent<UIManager>();
    // The warning comes as soon as the component is added, but the object's removal is checked a
    // frame later and by id, since the reference is dead by then. The first HUD must remain the
    // registered instance.
    const engine::ObjectId secondId = second.id();
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "Destroyed additional UIManager"));
    PlayFrames(1);
    EXPECT_FALSE(scene->isAlive(secondId));
    EXPECT_EQ(game::UIManager::Instance(*scene), ui);
}

TEST_F(UIManagerTest, TheQuitPopUpShowsOnRequest) {
    ui->ShowQuitPopUp();
    EXPECT_TRUE(quitPopUp->activeSelf());
}

TEST_F(UIManagerTest, ANewSceneStartsACleanRun) {
    game->ChangeMoneyAmount(500.0f);
    game::SceneContext& run = game::SceneContext::Of(*scene);
    // The run is left in the worst state, with the four flags up and money earned, so anything
    // that outlived the scene would show in the next one. CloseGame has to come before StartGame,
    // and `next` is fetched from the new scene, as `run` belonged to the old one.
    run.isBossFight = run.IsAdPlaying = run.IsTrainingInProgress = run.isPopUpOpen = true;
    CloseGame();

    StartGame();
    const game::SceneContext& next = game::SceneContext::Of(*scene);
    EXPECT_FALSE(next.isBossFight || next.IsAdPlaying || next.IsTrainingInProgress || next.isPopUpOpen);
    EXPECT_EQ(game::UIManager::Instance(*scene), ui);
    EXPECT_EQ(game::GameManager::Instance(*scene), game);
    EXPECT_EQ(game::GameManager::Money(*scene), 0.0f);
}

// --- the HUD's widgets, the camera and taps, on a real building -----------------------------------

class HudTest : public test::HudFixture {
protected:
    /// Builds `count` floors and gives the ground floor its tap volume.
    game::Lane& Floors(int count) {
        for (int i = 0; i < count; ++i) AddFloor();
        AddTapVolume(FloorAt(0));
        return FloorAt(0);
    }
    /// Waits until the ground floor has a zombie for its cop to fire at.
    void WaitForAZombie() {
        // A failed ASSERT leaves only this helper, not the case that called it; the case goes on
        // and fails at its own expectations.
        ASSERT_TRUE(RunUntil([this] { return !FloorAt(0).Zombies().empty(); }, 10.0f));
    }
    float Start() const { return kCameraStart.y; }

    /// A point of the ground floor above its zombies, in the open.
    const glm::vec2 groundFloor = ScreenOf({-1.0f, 2.0f});
    // Where the drags start.
    const glm::vec2 middle = ScreenOf({0.0f, 3.0f});
};

TEST_F(HudTest, TheLevelUpButtonIsReadyExactlyWhenTheBarIsFull) {
    game::SceneContext::Of(scene).IsTrainingInProgress = true;  // no hint in the way here
    struct Case {
        float fraction;
        bool ready;
    };
    // The order full, empty, overfull makes the button switch off again as well as on. A fraction
    // above 1 counts as full and is handed to the bar uncut, 1.4 staying 1.4.
    for (const Case c : {Case{0.99f, false}, Case{1.0f, true}, Case{0.0f, false}, Case{1.4f, true}}) {
        ui->UpdateLevelUpButton(c.fraction);
        EXPECT_FLOAT_EQ(levelUpFilling->fillAmount, c.fraction);
        EXPECT_EQ(levelUp->interactable, c.ready) << c.fraction;
        EXPECT_EQ(levelUpImage->color, c.ready ? engine::Color::white() : engine::Color::grey()) << c.fraction;
        EXPECT_EQ(levelUpPulse->_IsReadyToPulse, c.ready) << c.fraction;
    }
}

TEST_F(HudTest, TheLevelUpHintShowsTheFirstTimeTheButtonIsReadyAndThePressCompletesIt) {
    ui->UpdateLevelUpButton(0.5f);
    EXPECT_FALSE(levelUpHand->activeSelf());

    ui->UpdateLevelUpButton(1.0f);
    EXPECT_TRUE(levelUpHand->activeSelf());
    EXPECT_TRUE(darkening->activeSelf());
    EXPECT_TRUE(game::SceneContext::Of(scene).IsTrainingInProgress);
    // Later children are drawn over earlier ones, so the button has to be last and the darkening
    // layer just before it. The size is asserted first because the index size() - 2 would wrap
    // round on a shorter list.
    const auto& widgets = overlay->children();
    ASSERT_GE(widgets.size(), 2u);
    EXPECT_EQ(widgets.back(), &levelUp->object()) << "the button is drawn above the darkening layer";
    EXPECT_EQ(widgets[widgets.size() - 2], darkening);

    // One press does two things: it buys the level and ends the lesson, which clears the training
    // flag and hides both the hand and the darkening.
    Tap(levelUpPoint);
    EXPECT_TRUE(gameManager->IsTrainingStepDone(LevelUpStep));
    EXPECT_FALSE(game::SceneContext::Of(scene).IsTrainingInProgress);
    EXPECT_FALSE(levelUpHand->activeSelf());
    EXPECT_FALSE(darkening->activeSelf());
    EXPECT_EQ(gameManager->CurrentLevel(), 1.0f);
    EXPECT_EQ(level->text, "LVL 1");
    EXPECT_FALSE(levelUp->interactable) << "the new level's bar starts empty";
    EXPECT_TRUE(logged.contains(Log::Level::Info, "LevelUp: New Level 1"));

    ui->UpdateLevelUpButton(1.0f);
    EXPECT_FALSE(levelUpHand->activeSelf()) << "the lesson is learnt";
}

TEST_F(HudTest, TheLevelUpHintWaitsWhileAnotherHintShows) {
    // The flag stands for another hint on screen. A full bar must then show neither hand nor
    // darkening, or two hints would overlap.
    game::SceneContext::Of(scene).IsTrainingInProgress = true;
    ui->UpdateLevelUpButton(1.0f);
    EXPECT_FALSE(levelUpHand->activeSelf());
    EXPECT_FALSE(darkening->activeSelf());
}

TEST_F(HudTest, TheBonusTimerShowsMinutesAndSecondsAndItsBar) {
    EXPECT_FALSE(damageDuration->object().activeSelf()) << "it starts inactive";
    EXPECT_TRUE(damageInactive->activeSelf());
    EXPECT_FALSE(damageActive->activeSelf());
    struct Case {
        float seconds;
        const char* text;
        float bar;
    };
    // The bar is full at 120 s and is capped there, so 150 s gives 1 and 60 s gives 0.5. Seconds
    // are cut, not rounded: 59.9 shows 00:59. Minutes start again after an hour: 3725 s is 62:05
    // and shows as 02:05.
    for (const Case c : {Case{150.0f, "02:30", 1.0f}, Case{60.0f, "01:00", 0.5f}, Case{59.9f, "00:59", 59.9f / 120.0f},
                         Case{3725.0f, "02:05", 1.0f}}) {
        ui->SetDoubleDamageTimer(c.seconds);
        EXPECT_TRUE(damageDuration->object().activeSelf()) << c.seconds;
        EXPECT_EQ(damageDuration->text, c.text) << c.seconds;
        EXPECT_FLOAT_EQ(damageBar->fillAmount, c.bar) << c.seconds;
        EXPECT_TRUE(damageActive->activeSelf());
        EXPECT_FALSE(damageInactive->activeSelf());
    }
    // Zero ends the bonus and brings back the look it had at the start, with the inactive picture
    // up and the time hidden.
    ui->SetDoubleDamageTimer(0.0f);
    EXPECT_FALSE(damageDuration->object().activeSelf());
    EXPECT_FALSE(damageActive->activeSelf());
    EXPECT_TRUE(damageInactive->activeSelf());
}

TEST_F(HudTest, TheInstantMoneyPopUpNamesTheReward) {
    Floors(1);
    ui->ShowInstantMoneyPopUp();
    EXPECT_TRUE(instantMoneyPopUp->activeSelf());
    // The shipped bonus asset pays a minute of the building's income.
    const float reward = 60.0f * game::GameManager::PassiveIncome(scene);
    // With no income the reward would be zero, and the text check would prove nothing about the
    // amount.
    ASSERT_GT(reward, 0.0f);
    EXPECT_EQ(instantMoneyValue->text, "Your reward is \n" + game::Utils::StringFromNumber(reward) + " $");
}

TEST_F(HudTest, OpeningAFloorsUpgradeFillsThePopupAndOnlyAnAffordableOneTeachesTheLesson) {
    game::Lane& floor = Floors(1);
    // One short of the price and then exactly the price: the edge belongs to the affordable side.
    // The popup takes the floor in both cases, while the first lesson counts only in the second.
    SetMoney(floor.UpgradeCost() - 1.0f);
    game::SceneContext::Of(scene).IsTrainingInProgress = true;
    ui->UpgradeLane(floor);
    EXPECT_EQ(upgradePopup->CurrentLane(), &floor);
    EXPECT_FALSE(gameManager->IsTrainingStepDone(LaneUpgrade1));
    EXPECT_FALSE(game::SceneContext::Of(scene).IsTrainingInProgress) << "any opened upgrade ends the hint";
    SetMoney(floor.UpgradeCost());
    ui->UpgradeLane(floor);
    EXPECT_TRUE(gameManager->IsTrainingStepDone(LaneUpgrade1));
    EXPECT_FALSE(gameManager->IsTrainingStepDone(LaneUpgrade2));
}

TEST_F(HudTest, BuyingAnUpgradeRaisesTheLastOpenedFloor) {
    game::Lane& first = Floors(2);
    game::Lane& second = FloorAt(1);
    // Both popups are opened in turn, so the purchase must go to the second floor, the last one
    // opened. Buying finishes the second lesson, where opening an affordable upgrade finished the
    // first.
    ui->UpgradeLane(first);
    ui->UpgradeLane(second);

    game::SceneContext::Of(scene).IsTrainingInProgress = true;
    ui->Popups().UpgradeLane(1);
    EXPECT_EQ(first.CurrentUpgradeLevel(), 0);
    EXPECT_EQ(second.CurrentUpgradeLevel(), 1);
    EXPECT_TRUE(gameManager->IsTrainingStepDone(LaneUpgrade2));
    EXPECT_FALSE(game::SceneContext::Of(scene).IsTrainingInProgress);

    // Cancel closes the popup without forgetting its floor, so a purchase after it still raises
    // the second floor, from level 1 to 2.
    upgradePopup->Cancel();
    ui->Popups().UpgradeLane(1);
    EXPECT_EQ(second.CurrentUpgradeLevel(), 2) << "the floor stays until another floor's popup opens";
}

TEST_F(HudTest, OverlappingNoAdNoticesEachHideWhenTheirOwnTimeIsOver) {
    ui->ShowAdNotReady();
    EXPECT_TRUE(adNotReady->object().activeSelf());
    // At 1/16 s a frame, a notice of 0.75 s lasts 12 frames. The first ends after 8 + 3 + 1 frames
    // and hides the text even though the second was asked for at frame 8.
    StepHud(8);  // 0.5 s
    ui->ShowAdNotReady();
    StepHud(3);
    EXPECT_TRUE(adNotReady->object().activeSelf());
    StepHud(1);
    EXPECT_FALSE(adNotReady->object().activeSelf()) << "the first notice's 0.75 s are over, 0.25 s after the second";
    // The second notice's own end, at frame 20, falls within these frames; the text must stay
    // hidden through it.
    StepHud(12);
    EXPECT_FALSE(adNotReady->object().activeSelf());
}

TEST_F(HudTest, TheOpenLaneEventNamesTheFloorCount) {
    Floors(2);
    game::FacebookManager::OpenLane(scene);
    EXPECT_TRUE(logged.contains(Log::Level::Info, "OpenLane: New Lane 2"));
}

TEST_F(HudTest, TheWebPagesAreOurs) {
    auto& browser = scene.system<engine::WebBrowser>();
    ui->OpenPrivacyPolicy();
    EXPECT_EQ(browser.lastOpened(), "https://deadrise.example/privacy");
    ui->OpenTermsOfService();
    EXPECT_EQ(browser.lastOpened(), "https://deadrise.example/terms");
}

TEST_F(HudTest, ADragScrollsTheBuildingBetweenTheGroundFloorAndTheTopFloor) {
    Floors(1);                         // LaneSpacing 2.5
    // Forty frames are more than the way needs, so the camera is held at its limit, one
    // LaneSpacing above the start for a single floor. The drag back is held at the start height in
    // the same way.
    Drag(middle, {0.0f, -40.0f}, 40);  // the finger pulls the building down: the camera rises
    EXPECT_FLOAT_EQ(CameraY(), Start() + 2.5f);
    Lift();
    // Four frames, 0.25 s, outlast the 0.1 s glide, so a glide past the limit would show here.
    StepHud(4);
    EXPECT_LE(CameraY(), Start() + 2.5f) << "the glide does not pass the top either";
    Drag(middle, {0.0f, 40.0f}, 40);
    EXPECT_FLOAT_EQ(CameraY(), Start());
    EXPECT_EQ(camera->position().x, kCameraStart.x);
    EXPECT_EQ(camera->position().z, kCameraStart.z);
}

TEST_F(HudTest, AMovementWithinTheDragTestMovesNothingNeitherDragNorGlide) {
    Floors(3);
    scene.system<engine::Input>().feedScreenSize(1080, 1920);  // the test is 0.02 x 1920 = 38.4 squared pixels
    Drag(middle, {0.0f, -30.0f}, 2);
    const float afterDrag = CameraY();
    // Proves that the drag was under way, so the small movement is refused in the middle of a
    // scroll and not merely at its beginning.
    ASSERT_GT(afterDrag, Start());

    scene.system<engine::Input>().feedTouchMove(
        0, scene.system<engine::Input>().touch(0).position + glm::vec2(0.0f, -6.19f));  // 38.3
    StepHud();
    EXPECT_EQ(CameraY(), afterDrag);

    scene.system<engine::Input>().feedTouchMove(
        0, scene.system<engine::Input>().touch(0).position + glm::vec2(0.0f, -6.2f));  // 38.44
    StepHud();
    EXPECT_GT(CameraY(), afterDrag);
}

TEST_F(HudTest, ADragReachesFullSpeedAfterTheRampTime) {
    Floors(3);
    const glm::vec2 movement{0.0f, -20.0f};
    Drag(middle, movement, 0);
    // With 1/16 s a frame this is about 0.288 units. The six measured frames add up to 4.5 times
    // that, some 1.3 units, so the camera does not reach the top floor and no step is cut short.
    const float full = kHudFrame * (0.3f / 1.3f) * 20.0f;  // units a frame at full speed
    std::vector<float> steps;
    for (int i = 0; i < 6; ++i) {
        const float before = CameraY();
        scene.system<engine::Input>().feedTouchMove(0, scene.system<engine::Input>().touch(0).position + movement);
        StepHud();
        steps.push_back(CameraY() - before);
    }
    // 0.25 s of ramp is four frames of 1/16 s.
    EXPECT_NEAR(steps[0], 0.25f * full, 1e-4f);
    // The speed grows evenly, a quarter of the full speed with each frame: 0.25, 0.5, 0.75, then
    // 1, where it stays.
    EXPECT_NEAR(steps[2], 0.75f * full, 1e-4f);
    EXPECT_NEAR(steps[3], full, 1e-4f);
    EXPECT_NEAR(steps[5], full, 1e-4f);
}

// The lifting frame itself moves nothing, the glide starting with the next one. Its 0.1 s are
// shorter than two frames of 1/16 s, so after three frames the camera must stand still.
TEST_F(HudTest, TheCameraGlidesOnBrieflyAfterTheFingerLifts) {
    Floors(3);
    Drag(middle, {0.0f, -30.0f}, 6);
    const float atLift = CameraY();
    Lift();
    EXPECT_EQ(CameraY(), atLift) << "the frame the finger lifts";
    StepHud();
    EXPECT_GT(CameraY(), atLift) << "on in the same direction";
    StepHud(2);  // past the 0.1 s glide
    const float stopped = CameraY();
    EXPECT_GT(stopped, atLift);
    StepHud(4);
    EXPECT_EQ(CameraY(), stopped);
}

TEST_F(HudTest, TheMouseWheelScrollsAboutAThirdOfAFloorANotch) {
    Floors(3);
    scene.system<engine::Input>().feedWheel(1.0f);
    // Half a second in fine steps lets the scroll of a notch settle before the height is read. A
    // third of a floor is 2.5 / 3 = 0.83 units.
    for (int i = 0; i < 30; ++i) scene.step(1.0f / 60.0f);
    const float upOneNotch = CameraY() - Start();
    EXPECT_NEAR(upOneNotch, 2.5f / 3.0f, 0.15f);
    scene.system<engine::Input>().feedWheel(-1.0f);
    for (int i = 0; i < 30; ++i) scene.step(1.0f / 60.0f);
    EXPECT_NEAR(CameraY(), Start(), 0.05f);
}

TEST_F(HudTest, TheBossCameraPansWithinItsSquareAtAFixedHeight) {
    game::SceneContext::Of(scene).isBossFight = true;
    const glm::vec3 start = bossCamera->position();
    Drag(middle, {10.0f, 0.0f}, 2);
    const float beforeLift = bossCamera->position().x;
    ASSERT_LT(beforeLift, start.x) << "the camera moves against the finger";
    Lift();
    StepHud();
    EXPECT_LT(bossCamera->position().x, beforeLift)
        << "it glides on after the finger lifts, as the building camera does";

    // Thirty frames of a wide diagonal drag run into the limits on both axes at once: 3 units
    // either way from the start, in x and in z.
    Drag(middle, {40.0f, 40.0f}, 30);
    EXPECT_EQ(bossCamera->position(), start + glm::vec3(-3.0f, 0.0f, -3.0f));
    Lift();
    // The camera is lifted by hand so that the following pan has a wrong height to put right;
    // otherwise a height left untouched would pass as one that is held.
    bossCamera->setPosition(bossCamera->position() + glm::vec3(0.0f, 1.0f, 0.0f));
    Drag(middle, {-40.0f, -40.0f}, 30);
    EXPECT_EQ(bossCamera->position(), start + glm::vec3(3.0f, 0.0f, 3.0f)) << "and its height is held";
    EXPECT_EQ(CameraY(), Start()) << "the building camera stays";
}

TEST_F(HudTest, SwitchLaneMovesOneFloorOnlyWithinTheStartingFloorsAndOneMoveAtATime) {
    Floors(3);  // a new game has one floor: the buttons reach one floor up
    ui->Camera().SwitchLane(false);
    EXPECT_FALSE(game::UIManager::Instance(scene)->Camera().isCameraMoving) << "already on the ground floor";

    ui->Camera().SwitchLane(true);
    EXPECT_TRUE(game::UIManager::Instance(scene)->Camera().isCameraMoving);
    StepHud();
    const float during = CameraY();
    EXPECT_GT(during, Start());
    // Both calls come while the first move is under way and must be dropped. Were either one taken
    // or queued, the camera would not end exactly one floor up.
    ui->Camera().SwitchLane(true);
    ui->Camera().SwitchLane(false);
    StepHud(3);  // 0.25 s
    EXPECT_FALSE(game::UIManager::Instance(scene)->Camera().isCameraMoving);
    EXPECT_FLOAT_EQ(CameraY(), Start() + 2.5f) << "one move of one floor";

    // Three floors stand, yet the camera may not go on: the limit comes from the floor count at
    // the start of the game, not from those built since.
    ui->Camera().SwitchLane(true);
    EXPECT_FALSE(game::UIManager::Instance(scene)->Camera().isCameraMoving) << "at the top of the starting floors";
    ui->Camera().SwitchLane(false);
    StepHud(4);
    EXPECT_FLOAT_EQ(CameraY(), Start());
}

TEST_F(HudTest, ATapOnAFloorFiresItsCopAtOnceAndOneTapIsOneShot) {
    Floors(1);
    WaitForAZombie();
    test::BusRecorder bus{scene};
    // The window's mouse: the first finger and the pointer button together.
    scene.system<engine::Input>().feedTouchDown(0, groundFloor);
    scene.system<engine::Input>().feedPointerDown(groundFloor);
    StepHud();
    EXPECT_EQ(bus.copShots.size(), 1u) << "at once, and once";
    EXPECT_TRUE(gameManager->IsTrainingStepDone(TapToShootStep));
    scene.system<engine::Input>().feedTouchUp(0, groundFloor);
    scene.system<engine::Input>().feedPointerUp(groundFloor);
    StepHud();
    EXPECT_EQ(bus.copShots.size(), 1u);

    scene.system<engine::Input>().feedPointerDown(groundFloor);  // a pointer alone
    StepHud();
    scene.system<engine::Input>().feedPointerUp(groundFloor);
    scene.system<engine::Input>().feedTouchDown(1, groundFloor);  // a finger alone
    StepHud();
    // One shot from the double press, one from the pointer alone and one from the finger alone.
    // That finger has index 1, so a tap need not come from the first finger.
    EXPECT_EQ(bus.copShots.size(), 3u);
}

TEST_F(HudTest, ATapTakenByAWidgetIsNotATapIntoTheScene) {
    Floors(1);
    WaitForAZombie();
    test::BusRecorder bus{scene};
    // The level-up button is not ready here, so the tap does nothing at all: the widget keeps it
    // from the floor behind.
    Tap(levelUpPoint);  // the button lies over the ground floor; it refuses presses, and still takes them
    EXPECT_TRUE(bus.copShots.empty());
    Tap(groundFloor);
    EXPECT_EQ(bus.copShots.size(), 1u) << "a later tap into the scene is the game's again";
}

TEST_F(HudTest, NothingMovesAndNoTapCountsWhileAnAdPlays) {
    Floors(3);
    WaitForAZombie();
    test::BusRecorder bus{scene};
    game::SceneContext::Of(scene).IsAdPlaying = true;
    // Neither the drag nor the glide after the lift may move the camera. The same tap fires once
    // the flag is cleared, so the flag alone was holding it back.
    Drag(middle, {0.0f, -40.0f}, 6);
    Lift();
    StepHud(3);
    EXPECT_EQ(CameraY(), Start());
    Tap(groundFloor);
    EXPECT_TRUE(bus.copShots.empty());

    game::SceneContext::Of(scene).IsAdPlaying = false;
    Tap(groundFloor);
    EXPECT_EQ(bus.copShots.size(), 1u);
}

TEST_F(HudTest, TheSniperHitsAnEventZombieAndCountsTheLessonEvenWhenItSurvives) {
    // The last argument makes this an event zombie, which may be sniped outside the boss room. The
    // target records its hits, here one of damage 1, and stays in place for the later taps.
    test::SnipeTarget& runner = AddZombieAt({1.0f, 4.0f}, true);
    const glm::vec2 onIt = ScreenOf({1.0f, 4.0f});
    Tap(onIt);
    EXPECT_EQ(runner.damage, std::vector<float>{1.0f});
    EXPECT_TRUE(gameManager->IsTrainingStepDone(RunningManStep));
    EXPECT_FALSE(audio->IsSniperShotReady()) << "the sniper reloads";

    Tap(onIt);
    EXPECT_EQ(runner.damage.size(), 1u) << "not while reloading";
    // Eight frames of 1/16 s make up the 0.5 s.
    StepHud(8);  // the 0.5 s reload
    Tap(onIt);
    EXPECT_EQ(runner.damage.size(), 2u);
}

TEST_F(HudTest, AnOrdinaryZombieIsSnipedOnlyInTheBossRoom) {
    test::SnipeTarget& walker = AddZombieAt({1.0f, 4.0f}, false);
    const glm::vec2 onIt = ScreenOf({1.0f, 4.0f});
    Tap(onIt);
    EXPECT_TRUE(walker.damage.empty());
    EXPECT_TRUE(audio->IsSniperShotReady()) << "no shot, no sound";
    EXPECT_FALSE(gameManager->IsTrainingStepDone(RunningManStep));

    // The boss fight flag is the one thing changed between the two taps: the same zombie at the
    // same point goes from untouched to hit with the largest float there is.
    game::SceneContext::Of(scene).isBossFight = true;
    Tap(onIt);
    EXPECT_EQ(walker.damage, std::vector<float>{std::numeric_limits<float>::max()}) << "a certain kill";
    EXPECT_FALSE(audio->IsSniperShotReady());
}

TEST_F(HudTest, TheCameraHeightsThatOthersAskFor) {
    Floors(3);
    EXPECT_FLOAT_EQ(ui->MaxCameraY(), Start() + 12.5f);
    EXPECT_FALSE(ui->Camera().IsCameraHigherThanEvent());
    // One floor up, 2.5, does not yet count as higher, while 2.6 does, so the limit lies between
    // the two.
    camera->setPosition(kCameraStart + glm::vec3(0.0f, 2.5f, 0.0f));
    EXPECT_FALSE(ui->Camera().IsCameraHigherThanEvent());
    camera->setPosition(kCameraStart + glm::vec3(0.0f, 2.6f, 0.0f));
    EXPECT_TRUE(ui->Camera().IsCameraHigherThanEvent());
    // The reset brings back the whole start position, not just the height.
    ui->ResetCamera();
    EXPECT_EQ(camera->position(), kCameraStart);
}

}  // namespace
