#include <gtest/gtest.h>
#include "platform/WorldButton.hpp"

#include "core/Settings.hpp"
#include "platform/WorldText.hpp"
#include "support/FloorFixture.hpp"
#include "tutorial/TrainingSteps.hpp"

using game::GameManager;
using game::LockedRoom;

namespace {

class LockedRoomTest : public test::FloorFixture {
protected:
    LockedRoom& Room() const { return *generator->LockedLane()->getComponent<LockedRoom>(); }
};

TEST_F(LockedRoomTest, PricesGrowByThePowerOfTheFloorIndex) {
    engine::SceneObject& object = scene.createObject("Locked");
    object.setActive(false);
    LockedRoom& room = object.addComponent<LockedRoom>();
    room._settings = std::make_shared<const game::Settings>();
    object.setActive(true);
    EXPECT_FLOAT_EQ(room.PriceOf(0), 1000.0f);
    EXPECT_FLOAT_EQ(room.PriceOf(1), 1150.0f);

    LockedRoom& loading = scene.createObject("Locked").addComponent<LockedRoom>();
    ASSERT_TRUE(loading._settings) << "loads the balance when none was given";
    const auto shipped = game::Settings::Load();
    EXPECT_FLOAT_EQ(loading.PriceOf(2), shipped->NewLanePrice() * shipped->NewLanePriceGrowth() * shipped->NewLanePriceGrowth());
}

TEST_F(LockedRoomTest, TheLabelsListTheComingFloorsWithLevelAndPrice) {
    Build();
    AddFloor();
    AddFloor();
    Step();
    LockedRoom& room = Room();
    ASSERT_EQ(room._floorTexts.size(), 3u);
    const char* floors[] = {"Floor 3", "Floor 4", "Floor 5"};
    const char* prices[] = {"$ 2.4K", "$ 4.8K", "$ 9.6K"};
    const int level = gameManager->LevelsTillNewLane() + static_cast<int>(gameManager->CurrentLevel());
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(floors[j]);
        EXPECT_EQ(room._floorTexts[static_cast<std::size_t>(j)]->text, floors[j]);
        EXPECT_EQ(room._priceTexts[static_cast<std::size_t>(j)]->text, prices[j]);
        EXPECT_EQ(room._levelTexts[static_cast<std::size_t>(j)]->text,
                  "Level " + std::to_string(level + j * gameManager->LevelsPerLane));
    }
}

TEST_F(LockedRoomTest, MoneyOneBelowThePriceKeepsTheFloorLocked) {
    Build();
    AddFloor();
    SetMoney(Room().PriceOf(1) - 1.0f);
    Step();
    EXPECT_TRUE(Room()._unavailable->activeSelf());
    EXPECT_FALSE(Room()._available->activeSelf());
    EXPECT_FALSE(Room()._unlockButton->interactable);
    EXPECT_FALSE(Room()._trainingHand->activeSelf());
}

TEST_F(LockedRoomTest, BuyingWithExactlyThePriceLeavesNoMoneyAndBuildsTheFloor) {
    Build();
    AddFloor();
    LockedRoom& room = Room();
    SetMoney(room.PriceOf(1));
    room.Unlock();
    EXPECT_FLOAT_EQ(GameManager::Money(), 0.0f);
    EXPECT_EQ(game::LaneGenerator::Lanes().size(), 2u);
    EXPECT_TRUE(gameManager->IsTrainingStepDone(static_cast<int>(game::TrainingSteps::NewFloor)));
    const engine::ObjectHandle bought(&room.object());
    Step();
    EXPECT_FALSE(bought) << "the locked floor gives way to the next one";
}

}  // namespace
