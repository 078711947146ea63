/*
 * Tests where a floor's zombies come from and where they go: which templates a floor's pack may
 * hold, how dead zombies wait in a pool per template and are used again, and how the boss room
 * differs from the floors. Most tests first build floors that do not shoot, kill a zombie and let
 * its death clip end, which puts it in the pool, and then spawn again. The spawner's settings are
 * changed directly, and since a pack is made at its floor's first spawn, those that shape it must
 * be set before the floor gets its frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "actors/ZombieMoveToTargetBehaviour.hpp"
#include "core/SceneContext.hpp"
#include "platform/base/Log.hpp"
#include "support/FloorFixture.hpp"

using game::GameManager;
using game::IZombie;
using game::Lane;
using game::Zombie;

namespace {

class ZombieSpawnerTest : public test::FloorFixture {
protected:
    // Floors that do not shoot, with their four zombies in by the third frame.
    void QuietBuilding(int floors) {
        // A spawn delay of 0 fills the floors at once, and the huge attack delay keeps the cops
        // from changing the number of zombies during a test.
        Build(SettingsWith({{"CopAttackDelay", 1000}, {"ZombiesSpawnDelay", 0}}));
        for (int i = 0; i < floors; ++i) AddFloor();
        Step(3);
    }

    // Kills the first zombie of `floor` and lets its death clip end; returns it, pooled.
    IZombie* KillFirst(Lane& floor) {
        // The pointer stays valid after the death, because the zombie is deactivated and pooled,
        // not destroyed.
        IZombie* zombie = floor.Zombies().front();
        zombie->ReceiveDamage(1e9f, 0.0f);
        // It reaches the pool at the end of the death clip, not at the killing hit; 0.1 s is added
        // to be past that end.
        Run(kDeathClipSeconds + 0.1f);
        return zombie;
    }

    // Drops duplicates, so that packs can be compared by the templates they hold.
    static std::set<int> Distinct(const std::vector<int>& indexes) { return {indexes.begin(), indexes.end()}; }
};

TEST_F(ZombieSpawnerTest, SafeFloorsDrawOnlyFromTheFirstFourTemplates) {
    struct Case {
        int floor;
        int typesPerLane;
        std::set<int> templates;  // the distinct templates the pack must hold
    };
    // Floors 0 and 1 are limited to templates 0 to 3. Six entries from four templates must hold
    // all four and repeat some, while floor 2 has a wider choice and gets six different ones.
    const Case cases[] = {
        {0, 4, {0, 1, 2, 3}},  // four distinct draws among four
        {1, 6, {0, 1, 2, 3}},  // more entries than safe templates: duplicates
        {2, 6, {0, 1, 2, 3, 4, 5}},
        {3, 1, {}},  // one entry, any template
    };
    Build(SettingsWith({{"CopAttackDelay", 1000}, {"ZombiesSpawnDelay", 0}}));
    for (const Case& c : cases) {  // floor by floor: a pack is made at its floor's first spawn
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << ", " << c.typesPerLane << " types");
        // Set before the floor is added, as its first spawn fixes the size of its pack.
        spawner->_typesOfZombiesPerLane = c.typesPerLane;
        Lane& floor = AddFloor();
        ASSERT_EQ(floor.Floor(), c.floor);
        Step(3);
        const game::ZombiePack* pack = spawner->PackOf(floor);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->_zombieIndexes.size(), static_cast<std::size_t>(c.typesPerLane));
        // An empty set means that the draw is free, so just the pack's size is checked.
        if (!c.templates.empty()) {
            EXPECT_EQ(Distinct(pack->_zombieIndexes), c.templates);
        }
        // Whatever the pack holds, each zombie on the floor must have come from it.
        for (IZombie* zombie : floor.Zombies())
            EXPECT_GT(std::count(pack->_zombieIndexes.begin(), pack->_zombieIndexes.end(), zombie->Type()), 0);
    }
    // The setting no longer matters for floor 0: its pack keeps the four entries it was made with.
    spawner->_typesOfZombiesPerLane = 1;
    spawner->Spawn(FloorAt(0));
    EXPECT_EQ(spawner->PackOf(FloorAt(0))->_zombieIndexes.size(), 4u) << "a pack is kept for the spawner's life";
}

TEST_F(ZombieSpawnerTest, FloorsWithEmptyPacksSpawnTemplateZero) {
    Build(SettingsWith({{"CopAttackDelay", 1000}, {"ZombiesSpawnDelay", 0}}));
    // No entries at all, so each draw falls back to template 0, on the third floor as well as on
    // the first two.
    spawner->_typesOfZombiesPerLane = 0;
    Lane& floor = AddFloor();
    AddFloor();
    AddFloor();
    Step(3);
    EXPECT_TRUE(spawner->PackOf(floor)->_zombieIndexes.empty());
    for (int i = 0; i < 3; ++i)
        for (IZombie* zombie : FloorAt(i).Zombies()) EXPECT_EQ(zombie->Type(), 0);
}

TEST_F(ZombieSpawnerTest, AKilledZombieComesBackFromThePoolOfItsTemplate) {
    QuietBuilding(1);
    Lane& floor = FloorAt(0);
    IZombie* dead = KillFirst(floor);
    ASSERT_EQ(spawner->PooledCount(dead->Type()), 1u);
    // The pack has a single entry, so the next spawn is bound to draw the dead zombie's template
    // and look in its pool. With more entries it could draw another type and the test would depend
    // on chance.
    ASSERT_EQ(spawner->PackOf(floor)->_zombieIndexes, std::vector<int>{dead->Type()});

    spawner->Spawn(floor);
    IZombie* back = floor.Zombies().back();
    EXPECT_EQ(back, dead);
    EXPECT_EQ(spawner->PooledCount(dead->Type()), 0u);
    Zombie& zombie = AsZombie(back);
    EXPECT_TRUE(zombie.object().activeSelf());
    EXPECT_FALSE(zombie.IsDead());
    // Killing left it without health, so a full value shows that spawning set it up for a new
    // life.
    EXPECT_FLOAT_EQ(zombie.Health(), floor.ZombieHP());
    EXPECT_FLOAT_EQ(zombie.MoveSpeed(), settings->ZombieSpeed());
    const glm::vec3 spawnPoint = floor._parts.zombieParent->position();
    const glm::vec3 offset = zombie.object().position() - spawnPoint;
    // The spread runs along z; x and y must match the spawn point exactly, or the zombie would
    // stand off its floor.
    EXPECT_NEAR(offset.x, 0.0f, 1e-5f);
    EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
    EXPECT_LE(std::abs(offset.z), settings->ZombieSpawnDisplaycement().y + 1e-5f) << "spread across the floor";
    EXPECT_LT(zombie.object().forward().x, -0.9f) << "facing the cop";
}

TEST_F(ZombieSpawnerTest, AZombieFreedTwiceIsPooledOnce) {
    QuietBuilding(1);
    IZombie* zombie = FloorAt(0).Zombies().front();
    spawner->Free(*zombie);
    // The repeated call must find it pooled already; a second entry would let two later spawns
    // hand out the same zombie.
    spawner->Free(*zombie);
    EXPECT_FALSE(zombie->SceneObject().activeSelf());
    EXPECT_EQ(spawner->PooledCount(zombie->Type()), 1u);
}

TEST_F(ZombieSpawnerTest, APooledZombieMayWalkAnotherFloorUnderItsOldParent) {
    Build(SettingsWith({{"CopAttackDelay", 1000}, {"ZombiesSpawnDelay", 0}}));
    // With one safe template both floors share one pool, so the zombie killed below is the one the
    // floor above gets.
    spawner->_safeZombiesAmount = 1;  // both floors draw template 0 only
    Lane& ground = AddFloor();
    Lane& upstairs = AddFloor();
    Step(3);
    IZombie* zombie = KillFirst(ground);

    spawner->Spawn(upstairs);
    EXPECT_EQ(upstairs.Zombies().back(), zombie);
    // Taken from the pool, it keeps its first parent and is placed by world position. Code that
    // looks for a floor's zombies among the parent's children would miss it.
    EXPECT_EQ(zombie->SceneObject().parent(), ground._parts.zombieParent);
    EXPECT_NEAR(zombie->SceneObject().position().x, upstairs._parts.zombieParent->position().x, 1e-5f);
    EXPECT_NEAR(zombie->SceneObject().position().y, upstairs._parts.zombieParent->position().y, 1e-5f);
}

TEST_F(ZombieSpawnerTest, DuringABossFightAFreedZombieIsOnlyDeactivated) {
    QuietBuilding(1);
    IZombie* zombie = FloorAt(0).Zombies().front();
    // Set after the floor is filled, so that just the release happens under boss fight rules.
    game::SceneContext::Of(scene).isBossFight = true;
    spawner->Free(*zombie);
    EXPECT_FALSE(zombie->SceneObject().activeSelf());
    EXPECT_EQ(spawner->PooledCount(zombie->Type()), 0u);
}

TEST_F(ZombieSpawnerTest, BossRoomZombiesAreNewBigAndRingTheCentre) {
    QuietBuilding(1);
    Lane& room = FloorAt(0);  // any floor answers what the spawner asks of a room
    IZombie* pooled = KillFirst(room);
    engine::SceneObject& target = scene.createObject("ZombieTarget");
    // Ten units from the room's centre, well outside the ring of radius 2 on which zombies appear.
    target.setPosition(room._parts.zombieParent->position() + glm::vec3(0.0f, 0.0f, -10.0f));

    spawner->Spawn(room, 2.0f, target);
    IZombie* zombie = room.Zombies().back();
    EXPECT_NE(zombie, pooled) << "boss-room zombies never come from the pools";
    EXPECT_EQ(spawner->PooledCount(pooled->Type()), 1u);
    engine::SceneObject& body = zombie->SceneObject();
    EXPECT_EQ(body.parent(), room._parts.zombieParent);
    EXPECT_NEAR(body.localScale().x, 1.725f, 1e-5f);
    EXPECT_NEAR(body.localScale().y, 1.725f, 1e-5f);
    const glm::vec3 offset = body.position() - room._parts.zombieParent->position();
    EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
    // The spawn distance passed in is the horizontal distance from the centre, whatever the
    // direction.
    EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.z)), 2.0f, 1e-4f);

    // The direction on the ring is not fixed, so progress is measured as a shrinking distance to
    // the target.
    const float before = glm::distance(body.position(), target.position());
    Step();
    EXPECT_LT(glm::distance(body.position(), target.position()), before) << "it walks to its target";
}

// Room zombies walk at the room's own speed (ZombieSpeedBossRoom, 1.0 in the shipped balance;
// the floors' is 1.2), a super zombie at twice it.
TEST_F(ZombieSpawnerTest, ASuperZombieWalksFasterInTheBossRoom) {
    QuietBuilding(1);
    engine::SceneObject& target = scene.createObject("ZombieTarget");
    struct Case {
        float probability;
        float speed;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{1.0f, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << "probability " << c.probability);
        // Probabilities 0 and 1 take chance out of it: the first gives a normal zombie, the second
        // a super one.
        spawner->_superZombieProbabilityRef = c.probability;
        spawner->Spawn(FloorAt(0), 2.0f, target);
        EXPECT_FLOAT_EQ(FloorAt(0).Zombies().back()->MoveSpeed(), c.speed);
    }
}

TEST_F(ZombieSpawnerTest, ClearZombiesDestroysThePooledOnesAndLeavesTheWalkers) {
    QuietBuilding(1);
    spawner->ClearZombies();  // empty pools: nothing to do
    IZombie* dead = KillFirst(FloorAt(0));
    const int type = dead->Type();
    // A handle tells whether the object still exists, which the raw pointer cannot do once it is
    // destroyed.
    const engine::ObjectHandle pooled(&dead->SceneObject());
    // Counted after the kill, so the dead zombie is not among the walkers.
    const std::size_t walking = FloorAt(0).Zombies().size();

    spawner->ClearZombies();
    Step();
    EXPECT_FALSE(pooled);
    EXPECT_EQ(spawner->PooledCount(type), 0u);
    EXPECT_EQ(FloorAt(0).Zombies().size(), walking);
    // The pool is empty now, so spawning has to fall back to creating a zombie.
    spawner->Spawn(FloorAt(0));
    EXPECT_EQ(FloorAt(0).Zombies().size(), walking + 1) << "a fresh zombie from the template";
}

TEST_F(ZombieSpawnerTest, AZombieDestroyedInItsPoolLeavesThePool) {
    QuietBuilding(1);
    IZombie* dead = KillFirst(FloorAt(0));
    const int type = dead->Type();
    // Destroyed from outside, without the spawner being told; a stale pointer left in the pool
    // would be handed out by the next spawn.
    scene.destroy(dead->SceneObject());
    Step();
    EXPECT_EQ(spawner->PooledCount(type), 0u);
    spawner->Spawn(FloorAt(0));
    EXPECT_TRUE(FloorAt(0).Zombies().back()->SceneObject().activeSelf());
}

TEST_F(ZombieSpawnerTest, ASecondSpawnerSaysSoAndRemovesItself) {
    Build();
    engine::SceneObject& copy = scene.createObject("ZombieSpawner (copy)");
    const engine::ObjectHandle handle(&copy);
    copy.addComponent<game::ZombieSpawner>();
    // The warning is there as soon as the component is added, while the object itself goes with
    // the next frame.
    EXPECT_TRUE(logged.contains(engine::Log::Level::Warning, "Destroyed ZombieSpawner"));
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(game::ZombieSpawner::Instance(scene), spawner);
}

}  // namespace
