/*
 * Builds floors through the lane generator and checks the resulting tower: where floors stand,
 * what values they hold, and where the locked floor sits above them. Settings come either from the
 * fixture's defaults, from a few changed values, or from the shipped assets, and must be built
 * before floors are added. The generator registers itself as the scene's single instance, and the
 * last tests cover what disappears with it and what happens to a second one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Balance.hpp"
#include "platform/drawing/WorldText.hpp"
#include "support/FloorFixture.hpp"
#include "support/ShippedAssets.hpp"

using game::Lane;
using game::LaneGenerator;

namespace {

class LaneGeneratorTest : public test::FloorFixture {
protected:
    // Looks only at the generator's direct children and tells a locked floor by its component, not
    // by its name. A list is returned so that a leftover locked floor shows up as a second entry.
    std::vector<engine::SceneObject*> LockedFloors() const {
        std::vector<engine::SceneObject*> found;
        for (engine::SceneObject* child : generator->object().children())
            if (child->getComponent<game::LockedRoom>()) found.push_back(child);
        return found;
    }
};

TEST_F(LaneGeneratorTest, StartGameFieldBuildsFloorOneAtTheGeneratorAndTheLockedFloorAbove) {
    Build();
    ASSERT_EQ(settings->NumberOfStartingLanes(), 1);
    // The generator is moved off the origin so that a floor placed in world space instead of
    // relative to it would be noticed.
    generator->object().setLocalPosition({1.0f, 2.0f, 0.0f});
    generator->StartGameField();

    ASSERT_EQ(game::LaneGenerator::Instance(scene)->Lanes().size(), 1u);
    EXPECT_EQ(generator->LaneAmount(), 1);
    Lane& floor = FloorAt(0);
    EXPECT_EQ(floor.object().name(), "Floor 1");
    EXPECT_EQ(floor._parts.nameplate->text, "Floor 1");
    EXPECT_EQ(floor.Floor(), 0);
    EXPECT_TRUE(floor.object().activeSelf());
    EXPECT_EQ(floor.object().parent(), &generator->object());
    EXPECT_EQ(floor.object().position(), glm::vec3(1.0f, 2.0f, 0.0f));
    ASSERT_NE(generator->LockedLane(), nullptr);
    // With one floor built, the locked one stands one spacing above it.
    EXPECT_EQ(generator->LockedLane()->position(), glm::vec3(1.0f, 2.0f + settings->LaneSpacing(), 0.0f));
}

TEST_F(LaneGeneratorTest, EachFloorGrowsItsValuesByThePowerOfItsIndex) {
    // Each growth factor is different from the others, so a value grown by the wrong factor gives
    // a wrong figure.
    Build(SettingsWith({{"ZombiesHP", 10},
                        {"ZombiesHPGrowthLane", 2},
                        {"ZombiesReward", 4},
                        {"ZombiesRewardGrowthLane", 3},
                        {"CopDamage", 5},
                        {"CopDamageGrowthLane", 1.5},
                        {"CopAttackDelay", 1},
                        {"CopAttackDelayGrowthLane", 0.5},
                        {"UpgradeCost", 50},
                        {"UpgradeCostGrowthLane", 2.2}}));
    struct Expected {
        const char* name;
        float hp, reward, damage, shotDelay, upgradeCost;
    };
    // Base times factor to the power of the index. Floor 3 has index 2: health 10 * 2 * 2 = 40,
    // reward 4 * 3 * 3 = 36, damage 5 * 1.5 * 1.5 = 11.25, delay 1 * 0.5 * 0.5 = 0.25, cost 50 *
    // 2.2 * 2.2 = 242.
    const Expected floors[] = {
        {"Floor 1", 10, 4, 5, 1, 50}, {"Floor 2", 20, 12, 7.5f, 0.5f, 110}, {"Floor 3", 40, 36, 11.25f, 0.25f, 242}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(floors[k].name);
        const Lane& floor = AddFloor();
        EXPECT_EQ(floor.object().name(), floors[k].name);
        EXPECT_EQ(floor.Floor(), k);
        EXPECT_FLOAT_EQ(floor.object().position().y, settings->LaneSpacing() * static_cast<float>(k));
        EXPECT_FLOAT_EQ(floor.ZombieHP(), floors[k].hp);
        EXPECT_FLOAT_EQ(floor.RewardPerZombie(), floors[k].reward);
        EXPECT_FLOAT_EQ(floor.DamagePerShot(), floors[k].damage);
        EXPECT_FLOAT_EQ(floor.CopAttackDelay(), floors[k].shotDelay);
        EXPECT_FLOAT_EQ(floor.UpgradeCost(), floors[k].upgradeCost);
        EXPECT_FLOAT_EQ(floor.ZombieSpawnDelay(), settings->ZombiesSpawnDelay()) << "the same on every floor";
        EXPECT_EQ(floor.CurrentUpgradeLevel(), 0);
    }
}

// The balance simulator and the upgrade popup reckon a floor through the balance formulas: a
// floor built and upgraded in the game must hold those figures to the last bit.
TEST_F(LaneGeneratorTest, ABuiltAndUpgradedFloorHoldsTheBalanceFiguresExactly) {
    Build(game::Settings::Load(testing_support::shippedFolder()));
    // One rank per floor index: the ground floor stays as built, while the fourth floor is
    // upgraded a hundred times, where rounding differences would have had the most chance to pile
    // up.
    const int ranks[] = {0, 1, 37, 100};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << "floor " << k << ", rank " << ranks[k]);
        Lane& floor = AddFloor();
        for (int r = 0; r < ranks[k]; ++r) floor.UpgradeLane();
        // Exact comparison on purpose: the order of the float operations in the lane and in the
        // balance formulas has to match, not just the mathematics.
        EXPECT_EQ(floor.RewardPerZombie(), game::balance::RewardAtRank(*settings, k, ranks[k]));
        EXPECT_EQ(floor.DamagePerShot(), game::balance::DamageAtRank(*settings, k, ranks[k]));
        EXPECT_EQ(floor.UpgradeCost(), game::balance::UpgradePriceAtRank(*settings, k, ranks[k]));
    }
}

TEST_F(LaneGeneratorTest, EveryNewFloorReplacesTheLockedFloorByOneAboveIt) {
    Build();
    for (int floors = 1; floors <= 3; ++floors) {
        SCOPED_TRACE(testing::Message() << floors << " floors");
        // A handle turns false when its object is destroyed, so the old locked floor can be asked
        // about after it has gone, which a plain pointer would not allow.
        const engine::ObjectHandle previous(generator->LockedLane());
        generator->GenerateLane();
        Step();
        EXPECT_FALSE(previous);
        ASSERT_EQ(LockedFloors().size(), 1u);
        EXPECT_EQ(LockedFloors().front(), generator->LockedLane());
        // Floors use heights 0 up to floors - 1 in spacings, so after two floors the locked one is
        // at 2.
        EXPECT_FLOAT_EQ(generator->LockedLane()->position().y, settings->LaneSpacing() * static_cast<float>(floors));
    }
}

TEST_F(LaneGeneratorTest, LanesListsTheFloorsBottomFirstUntilTheGeneratorGoes) {
    Build();
    for (int i = 0; i < 3; ++i) AddFloor();
    const auto& lanes = generator->Lanes();
    ASSERT_EQ(lanes.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lanes[static_cast<std::size_t>(i)]->Floor(), i);
    EXPECT_EQ(generator->LaneAmount(), 3);
    // One entry for each floor's cop, which makes the empty list at the end meaningful.
    ASSERT_EQ(game::Cop::UsedBodyParts(scene).size(), 3u);

    scene.destroy(generator->object());
    // Destruction through the scene is settled by the next step, so the checks wait for it.
    Step();
    EXPECT_EQ(game::LaneGenerator::Instance(scene), nullptr);
    EXPECT_EQ(game::SceneContext::Of(scene).Instance<game::IBuilding>(), nullptr) << "the building goes with it";
    // Income must be zero, not a failure, when no building is left to ask.
    EXPECT_EQ(game::GameManager::PassiveIncome(scene), 0.0f);
    EXPECT_TRUE(game::Cop::UsedBodyParts(scene).empty()) << "the looks go with the floor cops";
}

TEST_F(LaneGeneratorTest, ASecondGeneratorRemovesItself) {
    Build();
    AddFloor();
    engine::SceneObject& copy = scene.createObject("LaneGenerator (copy)");
    // Tracks the whole object: the duplicate must take its game object with it, not just its
    // component.
    const engine::ObjectHandle handle(&copy);
    copy.addComponent<LaneGenerator>();
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(game::LaneGenerator::Instance(scene), generator);
    // The first generator keeps its floor, so the duplicate has neither replaced nor reset it.
    EXPECT_EQ(game::LaneGenerator::Instance(scene)->Lanes().size(), 1u);
}

}  // namespace
