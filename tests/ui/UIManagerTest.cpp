#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.hpp"
#include "floors/ILane.hpp"
#include "platform/Log.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Text.hpp"
#include "support/GameStateFixture.hpp"
#include "tutorial/TrainingManager.hpp"
#include "tutorial/TrainingSteps.hpp"
#include "ui/UIManager.hpp"

using engine::Log;
using game::GameManager;
using game::TrainingManager;
using game::TrainingSteps;
using game::UIManager;
using game_test::GameStateFixture;

namespace {

constexpr int LaneUpgrade1 = static_cast<int>(TrainingSteps::LaneUpgrade1);
constexpr int LaneUpgrade2 = static_cast<int>(TrainingSteps::LaneUpgrade2);

// A floor as the upgrade hand-over sees it: all that matters is its price.
class PricedLane final : public game::ILane {
public:
    PricedLane(engine::SceneObject& object, float upgradeCost) : object_(object), upgradeCost_(upgradeCost) {}
    engine::SceneObject& SceneObject() const override { return object_; }
    float DamagePerShot() const override { return 0.0f; }
    float RewardPerZombie() const override { return 0.0f; }
    float UpgradeCost() const override { return upgradeCost_; }
    float ZombieHP() const override { return 0.0f; }
    float LaneIncomePerSecond() const override { return 0.0f; }
    engine::SceneObject& ZombieParent() override { return object_; }
    int CurrentUpgradeLevel() const override { return 0; }
    void CurrentUpgradeLevel(int) override {}
    int Floor() const override { return 0; }
    void Floor(int) override {}
    void Init(const std::string&, int, int, float, float, float, float, float, float) override {}
    void AddZombie(game::IZombie&) override {}
    void LaneClicked() override {}
    void UpgradeLane() override {}

private:
    engine::SceneObject& object_;
    float upgradeCost_;
};

class UIManagerTest : public GameStateFixture {
protected:
    void SetUp() override {
        StartGame();
        PlayFrames(1);
    }
};

TEST_F(UIManagerTest, TheMoneyTextShowsTheShortNumber) {
    GameManager::ChangeMoneyAmount(999.0f);
    EXPECT_EQ(moneyText->text, "$ 999");
    GameManager::ChangeMoneyAmount(501.0f);
    EXPECT_EQ(moneyText->text, "$ 1.5K");
}

TEST_F(UIManagerTest, AMissingLevelTextIsSkippedAndTheMoneyStillShows) {
    ui->_level = nullptr;
    GameManager::ChangeMoneyAmount(20.0f);
    moneyText->text.clear();
    ui->UpdateValues();
    EXPECT_EQ(moneyText->text, "$ 20");
}

TEST_F(UIManagerTest, TheWelcomePictureStaysForTheStartSequenceThenTheGameBegins) {
    // One frame has run; the picture, hidden in the scene, is up.
    ASSERT_TRUE(welcomeScreen->activeSelf());
    const engine::ObjectId picture = welcomeScreen->id();
    Play(0.75f - Frame);
    EXPECT_FALSE(game->IsWelcomeOver());
    EXPECT_TRUE(scene->isAlive(picture));
    PlayFrames(1);
    EXPECT_TRUE(game->IsWelcomeOver()) << "after 0.75 s";
    EXPECT_FALSE(scene->isAlive(picture));
}

TEST_F(UIManagerTest, TheFirstBossCountdownIsHalfTheNormalOne) {
    EXPECT_EQ(ui->BossAccessCurrentTimer(), 450.0f);  // the shipped BossAccessTimer is 900 s
}

TEST_F(UIManagerTest, ASecondHudRemovesItselfWithAWarning) {
    engine::SceneObject& second = scene->createObject("SecondUIManager");
    second.addComponent<UIManager>();
    const engine::ObjectId secondId = second.id();
    EXPECT_TRUE(Log::contains(Log::Level::Warning, "Destroyed additional UIManager"));
    PlayFrames(1);
    EXPECT_FALSE(scene->isAlive(secondId));
    EXPECT_EQ(UIManager::Instance, ui);
}

TEST_F(UIManagerTest, TheQuitPopUpShowsOnRequest) {
    ui->ShowQuitPopUp();
    EXPECT_TRUE(quitPopUp->activeSelf());
}

TEST_F(UIManagerTest, OpeningAnAffordableUpgradeCompletesTheFirstUpgradeLesson) {
    GameManager::ChangeMoneyAmount(100.0f);
    PricedLane tooDear(scene->createObject("Lane0"), 100.5f);
    PricedLane affordable(scene->createObject("Lane1"), 100.0f);

    TrainingManager::IsTrainingInProgress = true;
    UIManager::UpgradeLane(tooDear, [] {});
    EXPECT_FALSE(game->IsTrainingStepDone(LaneUpgrade1));
    EXPECT_FALSE(TrainingManager::IsTrainingInProgress) << "any opened upgrade ends the hint";

    UIManager::UpgradeLane(affordable, [] {});
    EXPECT_TRUE(game->IsTrainingStepDone(LaneUpgrade1));
    EXPECT_FALSE(game->IsTrainingStepDone(LaneUpgrade2));
}

TEST_F(UIManagerTest, BuyingAnUpgradeRunsTheLastOpenedFloorsUpgrade) {
    PricedLane first(scene->createObject("Lane0"), 10.0f);
    PricedLane second(scene->createObject("Lane1"), 10.0f);
    int firstUpgrades = 0;
    int secondUpgrades = 0;
    UIManager::UpgradeLane(first, [&] { ++firstUpgrades; });
    UIManager::UpgradeLane(second, [&] { ++secondUpgrades; });

    TrainingManager::IsTrainingInProgress = true;
    UIManager::UpgradeLane();
    EXPECT_EQ(firstUpgrades, 0);
    EXPECT_EQ(secondUpgrades, 1);
    EXPECT_TRUE(game->IsTrainingStepDone(LaneUpgrade2));
    EXPECT_FALSE(TrainingManager::IsTrainingInProgress);

    UIManager::UpgradeLane();
    EXPECT_EQ(secondUpgrades, 2) << "the operation stays until another floor's popup opens";
}

TEST_F(UIManagerTest, AClosedHudIsNotReachedAnyMore) {
    int upgrades = 0;
    PricedLane lane(scene->createObject("Lane0"), 10.0f);
    UIManager::UpgradeLane(lane, [&] { ++upgrades; });
    CloseGame();

    EXPECT_EQ(UIManager::Instance, nullptr);
    GameManager::ChangeMoneyAmount(5.0f);  // no text of the closed scene is written
    UIManager::UpgradeLane();
    EXPECT_EQ(upgrades, 0) << "a floor of the closed scene is not upgraded";
}

}  // namespace
