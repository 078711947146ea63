/*
 * Checks the locked floor at the top of the building: its prices, its labels, when it can be
 * bought and what a purchase changes. Tests set up a building, raise the level and the money, and
 * let a frame run with Step() before they read the parts. Purchases go through the button or
 * straight through Unlock(), and are judged by the money left and the number of floors.
 */
#include <gtest/gtest.h>

#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "core/TrainingSteps.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/overlay/WorldButton.hpp"
#include "support/FloorFixture.hpp"

using game::GameManager;
using game::LockedRoom;

namespace {

// One starting floor and a new floor every five levels.
class LockedRoomTest : public test::FloorFixture {
protected:
    void BuildBuilding() { Build(SettingsWith({{"NumberOfStartingLanes", 1}})); }
    // Looked up afresh on each call, because a purchase replaces the locked floor: a reference
    // kept across the following Step() would dangle.
    LockedRoom& Room() const { return *generator->LockedLane()->getComponent<LockedRoom>(); }
    void ReachLevel(float level) {
        while (gameManager->CurrentLevel() < level) gameManager->LevelUp();
    }
    // Counts built floors without the locked one: 1 after a single AddFloor().
    std::size_t FloorCount() const { return generator->Lanes().size(); }
};

TEST_F(LockedRoomTest, PricesGrowByThePowerOfTheFloorIndex) {
    // The designer tool's starting values: 1000 for the first floor, x1.15 a floor.
    game::SceneContext::Of(scene).assets.settings = std::make_shared<const game::Settings>();
    LockedRoom& room = scene.createObject("Locked").addComponent<LockedRoom>();
    EXPECT_FLOAT_EQ(room.PriceOf(0), 1000.0f);
    EXPECT_FLOAT_EQ(room.PriceOf(1), 1150.0f);
    EXPECT_FLOAT_EQ(room.PriceOf(2), 1000.0f * 1.15f * 1.15f);
}

TEST_F(LockedRoomTest, TheLabelsListTheComingFloorsWithLevelAndPrice) {
    BuildBuilding();
    AddFloor();
    AddFloor();
    Step();
    LockedRoom& room = Room();
    ASSERT_EQ(room._parts.floorTexts.size(), 3u);
    const char* floors[] = {"Floor 3", "Floor 4", "Floor 5"};
    const char* levels[] = {"Level 10", "Level 15", "Level 20"};
    // Two floors stand, so k runs from 2 to 4: 1944, 3499.2 and 6298.56. The labels cut the digits
    // off rather than round, hence 3.4K and not 3.5K.
    const char* prices[] = {"$ 1.9K", "$ 3.4K", "$ 6.2K"};  // 600 x 1.8^k
    for (std::size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(floors[j]);
        EXPECT_EQ(room._parts.floorTexts[j]->text, floors[j]);
        EXPECT_EQ(room._parts.levelTexts[j]->text, levels[j]);
        EXPECT_EQ(room._parts.priceTexts[j]->text, prices[j]);
    }
}

TEST_F(LockedRoomTest, TheNextFloorWaitsForItsLevel) {
    BuildBuilding();
    AddFloor();
    ReachLevel(4.0f);
    // Far above the price of 1080, so only the level can hold the floor back.
    SetMoney(1.0e6f);
    Step();
    EXPECT_EQ(gameManager->LevelsTillNewLane(), 1);
    EXPECT_FALSE(Room()._parts.available->activeSelf());
    EXPECT_TRUE(Room()._parts.unavailable->activeSelf());
    EXPECT_FALSE(Room()._unlockButton->interactable);

    ReachLevel(5.0f);
    Step();
    EXPECT_TRUE(Room()._parts.available->activeSelf());
    EXPECT_FALSE(Room()._parts.unavailable->activeSelf());
    EXPECT_TRUE(Room()._unlockButton->interactable);
}

TEST_F(LockedRoomTest, MoneyOneBelowThePriceKeepsTheFloorLocked) {
    BuildBuilding();
    AddFloor();
    ReachLevel(5.0f);
    // With one floor built, the next has index 1 and costs 600 x 1.8 = 1080, which leaves the
    // player 1079.
    SetMoney(Room().PriceOf(1) - 1.0f);
    Step();
    EXPECT_TRUE(Room()._parts.unavailable->activeSelf());
    EXPECT_FALSE(Room()._parts.available->activeSelf());
    EXPECT_FALSE(Room()._unlockButton->interactable);
    EXPECT_FALSE(Room()._parts.trainingHand->activeSelf());

    // Called directly, past the disabled button, to show that Unlock() itself refuses.
    Room().Unlock();
    EXPECT_EQ(FloorCount(), 1u) << "no floor on credit";
    EXPECT_FLOAT_EQ(game::GameManager::Money(scene), Room().PriceOf(1) - 1.0f);
}

TEST_F(LockedRoomTest, BuyingWithExactlyThePriceLeavesNoMoneyAndBuildsTheFloor) {
    BuildBuilding();
    AddFloor();
    ReachLevel(5.0f);
    LockedRoom& room = Room();
    SetMoney(room.PriceOf(1));
    Step();
    ASSERT_TRUE(room._unlockButton->click());
    EXPECT_FLOAT_EQ(game::GameManager::Money(scene), 0.0f);
    EXPECT_EQ(FloorCount(), 2u);
    EXPECT_TRUE(gameManager->IsTrainingStepDone(static_cast<int>(game::TrainingSteps::NewFloor)));
    // A handle can be tested after its object is gone, which the reference `room` cannot.
    const engine::ObjectHandle bought(&room.object());
    Step();
    EXPECT_FALSE(bought) << "the locked floor gives way to the next one";
}

TEST_F(LockedRoomTest, ASecondPressBeforeTheFloorGivesWayBuysNothingMore) {
    BuildBuilding();
    AddFloor();
    ReachLevel(5.0f);
    SetMoney(1.0e6f);
    Step();
    // Both presses must reach this same button, so it is fetched once, before the first purchase.
    engine::WorldButton& button = *Room()._unlockButton;
    button.click();
    const float afterOne = game::GameManager::Money(scene);
    button.click();  // the old locked floor is still there until the end of the frame
    EXPECT_EQ(FloorCount(), 2u);
    EXPECT_FLOAT_EQ(game::GameManager::Money(scene), afterOne);
}

}  // namespace
