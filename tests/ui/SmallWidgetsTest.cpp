/*
 * Checks small HUD and menu components one at a time, by stepping a scene and reading what they
 * change. They are set up while inactive and then activated, since several act at the moment they
 * are shown. Where a component fires or pulses on a timer, the test steps frame by frame and takes
 * a fall in the timer as the sign that it went off. The quit popup is tested on a running game,
 * where it takes the place of the game's own and is opened by the back key that also confirms it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/GameManager.hpp"
#include "core/SavedGame.hpp"
#include "core/SceneContext.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorController.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/system/Application.hpp"
#include "support/GameStateFixture.hpp"
#include "support/WidgetFixture.hpp"
#include "ui/AnimatedCopForUI.hpp"
#include "ui/ButtonPulse.hpp"
#include "ui/HideInBossFight.hpp"
#include "ui/InstantMoneyValue.hpp"
#include "ui/Quitter.hpp"
#include "ui/RewardCanvas.hpp"
#include "ui/UIManager.hpp"

using game::GameManager;

namespace {

using SmallWidgetsTest = test::WidgetFixture;

// --- ButtonPulse -------------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, AButtonReadyAfterALongWaitPulsesAtOnceThenEveryFiveSeconds) {
    auto& pulse = AddHidden<game::ButtonPulse>("LevelUpButton");
    pulse._pulseDuration = 0.5f;
    pulse.object().setActive(true);
    Run(10.0f);
    EXPECT_EQ(pulse.object().localScale(), glm::vec3(1.0f)) << "not ready: no pulse";

    // The timer has counted through the 10 s in which the button was not ready, so the 5 s
    // interval is long past and the pulse is due at once.
    pulse._IsReadyToPulse = true;
    Step();
    EXPECT_GT(pulse.object().localScale().x, 1.0f) << "the frame it becomes ready";

    // The first pulse is entered by hand, at about 10 s. The loop adds the ones near 15 and 20 s
    // and stops at 21, before a fourth, hence the three expected.
    std::vector<double> pulseTimes{scene.time().time()};
    while (scene.time().time() < 21.0) {
        const float before = pulse.timer;
        Step();
        if (pulse.timer < before) pulseTimes.push_back(scene.time().time());
    }
    ASSERT_EQ(pulseTimes.size(), 3u);
    for (std::size_t i = 1; i < pulseTimes.size(); ++i) {
        EXPECT_GE(pulseTimes[i] - pulseTimes[i - 1], 5.0);
        EXPECT_LE(pulseTimes[i] - pulseTimes[i - 1], 5.0 + 2 * kFrame);
    }
    Run(1.0f);
    EXPECT_EQ(pulse.object().localScale(), glm::vec3(1.0f)) << "each pulse springs back to the rest size";
}

// --- HideInBossFight ---------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, HudPiecesHideDuringTheBossFightOnly) {
    engine::SceneObject& bonusButton = scene.createObject("DoubleDamageButton", overlay);
    engine::SceneObject& untouched = scene.createObject("Money", overlay);
    auto& hide = AddHidden<game::HideInBossFight>("HideInBossFight");
    hide._objects = {&bonusButton};
    hide.object().setActive(true);
    AddHidden<game::HideInBossFight>("NothingToHide").object().setActive(true);

    // The flag goes on, off and on again, so that a piece which hides but does not return, or
    // hides just once, is caught.
    for (const bool bossFight : {true, false, true}) {
        game::SceneContext::Of(scene).isBossFight = bossFight;
        Step();
        EXPECT_EQ(bonusButton.activeSelf(), !bossFight);
        EXPECT_TRUE(untouched.activeSelf()) << "an empty list changes nothing";
    }
}

// --- AnimatedCopForUI --------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, TheMenuCopFiresBetweenHalfAndOneAndAHalfTimesItsMeanInterval) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addTrigger("Shoot")
        .addState("Idle", {"Idle", 1.0f, true})
        .addState("Fire", {"Fire", 0.1f, false})
        .addTransition("Idle", "Fire", {{"Shoot", true}})
        .addTransitionAtEnd("Fire", "Idle");
    engine::SceneObject& figure = scene.createObject("MenuCop", overlay);
    // Inactive until both components are on it, so that the cop wakes with its animator beside it.
    figure.setActive(false);
    auto& animator = figure.addComponent<engine::Animator>(controller);
    int shotsPlayed = 0;
    // Counts fire animations played to their end, independently of the timer the loop below
    // watches.
    animator.setEndCall("Fire", [&] { ++shotsPlayed; });
    auto& cop = figure.addComponent<game::AnimatedCopForUI>();
    figure.setActive(true);

    std::vector<double> shotTimes;
    while (scene.time().time() < 60.0) {
        const float before = cop._currentShootTimer;
        Step();
        if (cop._currentShootTimer < before) shotTimes.push_back(scene.time().time());
    }
    ASSERT_GT(shotTimes.size(), 60u);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < shotTimes.size(); ++i) gaps.push_back(shotTimes[i] - shotTimes[i - 1]);
    // The bounds are 0.5 and 1.5 times the mean of 0.7 s, so 0.35 and 1.05, with one frame of
    // slack because a shot is seen only once its frame is over.
    EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 0.35 - kFrame);
    EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), 1.05 + kFrame);
    EXPECT_NEAR(60.0 / static_cast<double>(shotTimes.size()), 0.7, 0.1);
    // The last shot may still be playing when the loop stops, hence the allowed difference of one.
    EXPECT_NEAR(shotsPlayed, static_cast<int>(shotTimes.size()), 1) << "every shot plays on the figure";
}

TEST_F(SmallWidgetsTest, AMenuCopWithoutAnimatorNeverFires) {
    auto& cop = AddHidden<game::AnimatedCopForUI>("StillCop");
    cop.object().setActive(true);
    Run(3.0f);
    // Past 1.05 s, the longest wait of a cop with an animator, the timer just goes on counting; a
    // shot would have set it back.
    EXPECT_GT(cop._currentShootTimer, 2.9f);
}

// --- InstantMoneyValue -------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, TheInstantMoneyRewardIsWrittenEachTimeItIsShown) {
    Build();
    AddFloor();  // earns 0.5 $/s
    auto& reward = AddHidden<game::InstantMoneyValue>("InstantMoneyReward");
    reward.Value = &AddText("Value", reward.object());
    reward._rewardCoefficient = 2.0f;
    reward.object().setActive(true);
    // A minute of the building's income, twice over.
    EXPECT_EQ(reward.Value->text, "Your reward is \n60$");

    reward.object().setActive(false);
    AddFloor();  // the building now earns 1.4 $/s
    // The text is written on being shown, so the label has to be hidden and shown again to pick up
    // the new income: 1.4 x 60 x 2 = 168, where the first floor alone gave 0.5 x 60 x 2 = 60.
    reward.object().setActive(true);
    EXPECT_EQ(reward.Value->text, "Your reward is \n168$");
}

// --- RewardCanvas ------------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, RewardLabelsFaceTheMainCameraWhenShownAndFollowItIfAsked) {
    engine::SceneObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag(engine::Camera::mainTag);
    cameraObject.addComponent<engine::Camera>();
    const glm::quat first = glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat second = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    cameraObject.setRotation(first);

    engine::SceneObject& zombie = scene.createObject("Zombie");
    // With a tilted parent, the labels must match the camera's rotation whatever the turn of the
    // zombie they hang on.
    zombie.setRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    auto& still = AddHidden<game::RewardCanvas>("RewardCanvas", &zombie);
    auto& turning = AddHidden<game::RewardCanvas>("TurningRewardCanvas", &zombie);
    turning.isObjectRotatiting = true;
    still.object().setActive(true);
    turning.object().setActive(true);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; a size of 1 means equal.
    auto isNear = [](glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; };
    EXPECT_TRUE(isNear(still.object().rotation(), first));
    EXPECT_TRUE(isNear(turning.object().rotation(), first));

    cameraObject.setRotation(second);
    Step();
    EXPECT_TRUE(isNear(still.object().rotation(), first));
    EXPECT_TRUE(isNear(turning.object().rotation(), second));
}

// --- Quitter -----------------------------------------------------------------------------------

class QuitterTest : public game_test::GameStateFixture {
protected:
    void SetUp() override {
        StartGame();
        SkipWelcome();
        // Made after the game state, this quit popup wakes and updates in the very frame in
        // which the game state shows it.
        popup = &scene->createObject("QuitPopUp");
        popup->setActive(false);
        quitter = &popup->addComponent<game::Quitter>();
        // Puts this popup in place of the game's own, so that the back key opens the one the test
        // watches.
        ui->Popups().parts.quitPopUp = popup;
    }
    // The release gets a frame of its own, so that the next call is a fresh press and not a key
    // still held.
    void PressBack() {
        scene->system<engine::Input>().feedKeyDown(engine::Key::Escape);
        PlayFrames(1);
        scene->system<engine::Input>().feedKeyUp(engine::Key::Escape);
        PlayFrames(1);
    }
    bool QuitRequested() { return scene->system<engine::Application>().quitRequested(); }

    engine::SceneObject* popup = nullptr;
    game::Quitter* quitter = nullptr;
};

TEST_F(QuitterTest, TheQuitPopUpSavesWhenShownAndTheBackKeyThenQuits) {
    // The call adds its argument to the balance, so passing the target less the present amount
    // brings the money to 1234.
    game::GameManager::Instance(*scene)->ChangeMoneyAmount(1234.0f - game::GameManager::Money(*scene));
    PressBack();
    ASSERT_TRUE(popup->activeSelf()) << "the back key asks first";
    EXPECT_EQ(store->getInt(game::SavedGame::MoneyKey), 1234) << "saved as soon as it is shown";
    EXPECT_FALSE(QuitRequested()) << "the press that opened the popup does not also confirm it";

    PressBack();
    EXPECT_TRUE(QuitRequested());
}

TEST_F(QuitterTest, TheQuitButtonQuits) {
    popup->setActive(true);
    // A frame with the popup open and no key pressed must not quit by itself; otherwise the check
    // after AppQuit would prove nothing.
    PlayFrames(1);
    EXPECT_FALSE(QuitRequested());
    quitter->AppQuit();
    EXPECT_TRUE(QuitRequested());
}

}  // namespace
