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

    Bullet* Flying() const {
        for (engine::SceneObject* child : bullets->object().children())
            if (child->activeSelf()) return child->getComponent<Bullet>();
        return nullptr;
    }

    engine::SceneObject& muzzle = scene.createObject("Gunpoint");
    engine::SceneObject& target = scene.createObject("Target");
};

TEST_F(BulletSpawnerTest, SpentBulletsAreReusedLastFreedFirst) {
    ASSERT_EQ(BulletSpawner::PooledCount(), 0u);
    BulletSpawner::Spawn(muzzle, target, 0.2f);
    Bullet* longer = Flying();
    Step(3);
    BulletSpawner::Spawn(muzzle, target, 0.1f);  // lands before the first one
    Run(0.3f);
    ASSERT_EQ(BulletSpawner::PooledCount(), 2u);
    EXPECT_EQ(bullets->object().children().size(), 2u);

    BulletSpawner::Spawn(muzzle, target, 0.5f);
    Bullet* reused = Flying();
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused, longer) << "the last freed comes first";
    EXPECT_EQ(BulletSpawner::PooledCount(), 1u);
    EXPECT_EQ(reused->object().parent(), &bullets->object());
    EXPECT_EQ(reused->object().position(), muzzle.position());
    EXPECT_GT(glm::dot(reused->object().forward(), muzzle.forward()), 0.9999f);
    EXPECT_FLOAT_EQ(reused->CalculatedSpeed(), 10.0f);
}

TEST_F(BulletSpawnerTest, ADestroyedBulletLeavesThePool) {
    BulletSpawner::Spawn(muzzle, target, 0.1f);
    Bullet* bullet = Flying();
    Run(0.2f);
    ASSERT_EQ(BulletSpawner::PooledCount(), 1u);
    scene.destroy(bullet->object());
    Step();
    EXPECT_EQ(BulletSpawner::PooledCount(), 0u);
    BulletSpawner::Spawn(muzzle, target, 0.1f);
    EXPECT_NE(Flying(), nullptr);
}

TEST_F(BulletSpawnerTest, ASecondSpawnerRemovesItselfAndNoSpawnerFiresNothing) {
    engine::SceneObject& copy = scene.createObject("BulletSpawner (copy)");
    const engine::ObjectHandle handle(&copy);
    copy.addComponent<BulletSpawner>();
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(BulletSpawner::Instance, bullets);

    scene.destroy(bullets->object());
    Step();
    EXPECT_EQ(BulletSpawner::Instance, nullptr);
    const std::size_t objects = scene.objectCount();
    BulletSpawner::Spawn(muzzle, target, 0.1f);
    EXPECT_EQ(scene.objectCount(), objects);
}

}  // namespace
