/*
 * Follows single bullets from shot to removal: straight flight, the countdown of the lifetime, and
 * the early end when the target dies, is pooled or is destroyed. Fire() sends a bullet through the
 * fixture's spawner and finds it among the spawner's children, with the set of bullets already
 * seen telling new from old. A freed bullet is inactive but still exists, so the references stay
 * usable and Flying() can be asked at any point of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>

#include "actors/ZombieMeleeBehaviour.hpp"
#include "actors/ZombieMoveBehaviour.hpp"
#include "ads/AdManager.hpp"
#include "core/SceneContext.hpp"
#include "platform/drawing/Trail.hpp"
#include "support/FloorFixture.hpp"

using game::Bullet;
using game::BulletSpawner;
using game::Zombie;

namespace {

class BulletTest : public test::FloorFixture {
protected:
    BulletTest() {
        Build();
        muzzle.setPosition({0.0f, 0.95f, 0.0f});
        muzzle.lookAt({1.0f, 0.95f, 0.0f});
    }

    // A zombie that stands still at `place`.
    Zombie& Target(glm::vec3 place) {
        // Speed 0 keeps the zombie in place even though it gets a real move behaviour, so
        // distances to the muzzle stay as the test sets them.
        Zombie& zombie = ZombieTemplate(0).instantiate(scene, place, glm::quat(1, 0, 0, 0));
        zombie.Init(10.0f, 0.0f, 1.0f, 0.5f, 0, std::make_shared<game::ZombieMoveBehaviour>(zombie),
                    std::make_shared<game::ZombieMeleeBehaviour>(zombie));
        return zombie;
    }

    // The bullet fired last.
    Bullet& Fire(Zombie& target, float lifetime) {
        // Spawn's result is not used here; the new bullet is the one active child not yet in
        // `fired`. A pooled bullet that is fired again is still in the set, so a test that expects
        // reuse must clear the set first, and do so while no other bullet flies, or Fire could
        // return the wrong one.
        bullets->Spawn(muzzle, target.object(), lifetime);
        for (engine::SceneObject* child : bullets->object().children())
            if (child->activeSelf() && !fired.count(child)) {
                fired.insert(child);
                return *child->getComponent<Bullet>();
            }
        throw std::logic_error("no bullet was fired");
    }

    static bool Flying(const Bullet& bullet) { return bullet.object().activeSelf(); }

    engine::SceneObject& muzzle = scene.createObject("Gunpoint");
    // Bullets that Fire() has handed out; it grows until a test clears it.
    std::set<engine::SceneObject*> fired;
};

TEST_F(BulletTest, FliesStraightFromTheMuzzleAndIsFreedInTheFrameItsTimeRunsOut) {
    Zombie& zombie = Target({5.0f, 0.95f, 0.0f});
    Bullet& bullet = Fire(zombie, 0.5f);
    EXPECT_EQ(bullet.object().position(), muzzle.position());
    // 5 units to the zombie in 0.5 s.
    EXPECT_FLOAT_EQ(bullet.CalculatedSpeed(), 10.0f);

    zombie.object().setPosition({5.0f, 0.95f, 3.0f});  // it does not steer after its target
    Run(0.25f);
    // Half of the lifetime has passed: 10 units per second for 0.25 s is 2.5. An unchanged z shows
    // that the zombie's move to z = 3 had no effect on the course.
    EXPECT_NEAR(bullet.object().position().x, 2.5f, 0.01f);
    EXPECT_NEAR(bullet.object().position().z, 0.0f, 1e-5f);

    // `left` ends up as the lifetime seen just before the last frame. Being above 0 there and at
    // most 0 afterwards pins the release to the very frame in which the countdown ran out, neither
    // one early nor one late.
    float left = bullet.Lifetime();
    while (Flying(bullet)) {
        left = bullet.Lifetime();
        Step();
    }
    EXPECT_GT(left, 0.0f);
    EXPECT_LE(bullet.Lifetime(), 0.0f) << "freed in the frame its countdown reached 0";
    EXPECT_EQ(bullets->PooledCount(), 1u);
    EXPECT_EQ(bullet._trail->pointCount(), 0u) << "no streak left for its next flight";
}

TEST_F(BulletTest, EveryBulletAtAZombieVanishesWhenItDies) {
    Zombie& zombie = Target({5.0f, 0.95f, 0.0f});
    Zombie& other = Target({5.0f, 0.95f, 2.0f});
    Bullet& first = Fire(zombie, 1.0f);
    Bullet& second = Fire(zombie, 1.0f);
    Bullet& elsewhere = Fire(other, 1.0f);
    Step();
    // 100 damage against 10 health kills, with no delay, so the hit lands in the next step, well
    // before any of the one-second flights end.
    zombie.ReceiveDamage(100.0f, 0.0f);
    Step();
    EXPECT_FALSE(Flying(first));
    EXPECT_FALSE(Flying(second));
    EXPECT_TRUE(Flying(elsewhere));
    // The two bullets aimed at the dead zombie are pooled; the third still flies at the other one.
    EXPECT_EQ(bullets->PooledCount(), 2u);
}

TEST_F(BulletTest, ABulletWithoutLifetimeIsFreedInItsFirstFrameAtItsOldSpeed) {
    Zombie& zombie = Target({5.0f, 0.95f, 0.0f});
    Bullet& bullet = Fire(zombie, 0.5f);
    Run(1.0f);
    ASSERT_FALSE(Flying(bullet));
    fired.clear();
    // No speed can be computed from 5 units in 0 s, so the bullet keeps the 10 of its earlier
    // flight.
    Bullet& again = Fire(zombie, 0.0f);
    EXPECT_EQ(&again, &bullet) << "the pooled bullet is reused";
    EXPECT_FLOAT_EQ(again.CalculatedSpeed(), 10.0f);
    Step();
    EXPECT_FALSE(Flying(again));
}

TEST_F(BulletTest, AReusedBulletVanishesWithItsNewTargetNotItsOldOne) {
    Zombie& old = Target({5.0f, 0.95f, 0.0f});
    Zombie& current = Target({5.0f, 0.95f, 2.0f});
    Bullet& bullet = Fire(old, 0.1f);
    Run(0.2f);
    ASSERT_FALSE(Flying(bullet));
    fired.clear();
    ASSERT_EQ(&Fire(current, 1.0f), &bullet);
    // The bullet's former target dies while it flies at the new one; a link left over from the
    // first flight would make it vanish here.
    old.ReceiveDamage(100.0f, 0.0f);
    Step();
    EXPECT_TRUE(Flying(bullet));
    current.ReceiveDamage(100.0f, 0.0f);
    Step();
    EXPECT_FALSE(Flying(bullet));
}

TEST_F(BulletTest, AnAdHoldsBulletsInTheAir) {
    Zombie& zombie = Target({5.0f, 0.95f, 0.0f});
    Bullet& bullet = Fire(zombie, 0.5f);
    Step();
    const glm::vec3 there = bullet.object().position();
    const float left = bullet.Lifetime();
    game::SceneContext::Of(scene).IsAdPlaying = true;
    Run(1.0f);
    EXPECT_EQ(bullet.object().position(), there);
    // Exact equality is intended: position and countdown must both stand still for the whole
    // second, which is longer than the 0.5 s the bullet had to live.
    EXPECT_EQ(bullet.Lifetime(), left);
    game::SceneContext::Of(scene).IsAdPlaying = false;
    Step();
    EXPECT_GT(bullet.object().position().x, there.x);
}

TEST_F(BulletTest, ABulletWhoseTargetIsPooledOrDestroyedVanishes) {
    Zombie& pooled = Target({5.0f, 0.95f, 0.0f});
    Zombie& destroyed = Target({5.0f, 0.95f, 1.0f});
    Bullet& atPooled = Fire(pooled, 1.0f);
    Bullet& atDestroyed = Fire(destroyed, 1.0f);
    Step();
    // Freeing deactivates the zombie without killing it, and that alone must end the bullet's
    // flight.
    spawner->Free(pooled);
    Step();
    EXPECT_FALSE(Flying(atPooled));
    scene.destroy(destroyed.object());
    Step();  // the zombie goes at the end of this frame
    // A second frame lets the bullet notice that its target is gone.
    Step();
    EXPECT_FALSE(Flying(atDestroyed));
}

}  // namespace
