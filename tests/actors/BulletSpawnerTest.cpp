/*
 * Fires bullets from a fixed gunpoint at a fixed target and checks what the spawner does with them
 * once their time is up. A spent bullet stays an inactive child of the spawner's object and counts
 * as pooled until a later shot takes it out again. The constructor calls Build() before it places
 * the two objects, and each test has to advance the frames before the pool's count can change.
 */
#include <gtest/gtest.h>

#include "support/FloorFixture.hpp"

using game::Bullet;
using game::BulletSpawner;

namespace {

class BulletSpawnerTest : public test::FloorFixture {
protected:
    BulletSpawnerTest() {
        Build();
        muzzle.setPosition({1.0f, 0.95f, 0.5f});
        muzzle.lookAt({0.0f, 0.95f, 0.5f});
        target.setPosition({-4.0f, 0.95f, 0.5f});
    }

    // Returns the first active child in child order, so with two bullets in the air it gives the
    // one that comes earlier; null when none flies.
    Bullet* Flying() const {
        for (engine::SceneObject* child : bullets->object().children())
            if (child->activeSelf()) return child->getComponent<Bullet>();
        return nullptr;
    }

    engine::SceneObject& muzzle = scene.createObject("Gunpoint");
    engine::SceneObject& target = scene.createObject("Target");
};

TEST_F(BulletSpawnerTest, SpentBulletsAreReusedLastFreedFirst) {
    ASSERT_EQ(bullets->PooledCount(), 0u);
    bullets->Spawn(muzzle, target, 0.2f);
    Bullet* longer = Flying();
    // Three frames pass, about 0.05 s, so the second bullet ends near 0.15 s and the first at 0.2
    // s, which makes the first the last one freed.
    Step(3);
    bullets->Spawn(muzzle, target, 0.1f);  // lands before the first one
    Run(0.3f);
    ASSERT_EQ(bullets->PooledCount(), 2u);
    EXPECT_EQ(bullets->object().children().size(), 2u);

    bullets->Spawn(muzzle, target, 0.5f);
    Bullet* reused = Flying();
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused, longer) << "the last freed comes first";
    EXPECT_EQ(bullets->PooledCount(), 1u);
    EXPECT_EQ(reused->object().parent(), &bullets->object());
    EXPECT_EQ(reused->object().position(), muzzle.position());
    EXPECT_GT(glm::dot(reused->object().forward(), muzzle.forward()), 0.9999f);
    // The objects stand 5 units apart along x, from 1 to -4, and 5 / 0.5 s gives 10.
    EXPECT_FLOAT_EQ(reused->CalculatedSpeed(), 10.0f);
}

TEST_F(BulletSpawnerTest, ADestroyedBulletLeavesThePool) {
    bullets->Spawn(muzzle, target, 0.1f);
    Bullet* bullet = Flying();
    Run(0.2f);
    ASSERT_EQ(bullets->PooledCount(), 1u);
    scene.destroy(bullet->object());
    // The destroyed object goes when the frame is stepped, so the count is read after it.
    Step();
    EXPECT_EQ(bullets->PooledCount(), 0u);
    bullets->Spawn(muzzle, target, 0.1f);
    EXPECT_NE(Flying(), nullptr);
}

TEST_F(BulletSpawnerTest, ASecondSpawnerRemovesItselfAndAFloorWithoutOneStillHits) {
    engine::SceneObject& copy = scene.createObject("BulletSpawner (copy)");
    const engine::ObjectHandle handle(&copy);
    copy.addComponent<BulletSpawner>();
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(game::BulletSpawner::Instance(scene), bullets);

    scene.destroy(bullets->object());
    Step();
    EXPECT_EQ(game::BulletSpawner::Instance(scene), nullptr);
    test::BusRecorder bus{scene};
    AddFloor();
    ASSERT_TRUE(RunUntil([&] { return !bus.zombiesDied.empty(); }, 10.0f)) << "no bullet flies, the shot still lands";
}

}  // namespace
