/*
 * Checks that one Move advances a zombie along its facing by speed times frame time, capped at 1
 * unit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "actors/ZombieMoveBehaviour.hpp"
#include "support/FloorFixture.hpp"

namespace {

class ZombieMoveBehaviourTest : public test::FloorFixture {};

TEST_F(ZombieMoveBehaviourTest, WalksAlongItsFacingAtItsSpeedButAtMostOneUnitAFrame) {
    struct Case {
        float speed;
        float frameSeconds;
        float advance;
    };
    // 1.2 / 60 gives 0.02; 20 * 0.1 would give 2 and is cut to 1; speed 0 gives no movement.
    for (const Case c : {Case{1.2f, 1.0f / 60.0f, 0.02f}, Case{20.0f, 0.1f, 1.0f}, Case{0.0f, 0.1f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " units/s, frame " << c.frameSeconds << " s");
        const glm::vec3 start{1.0f, 0.0f, 2.0f};
        const glm::quat facingMinusX = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
        game::Zombie& zombie = ZombieTemplate(0).instantiate(scene, start, facingMinusX);
        game::ZombieMoveBehaviour walk(zombie);
        // Without behaviours of its own the zombie stays put during the step, so the direct Move
        // accounts for the whole advance.
        zombie.Init(10.0f, c.speed, 1.0f, 0.5f, 0, nullptr, nullptr);
        scene.step(c.frameSeconds);
        walk.Move();
        EXPECT_NEAR(zombie.object().position().x, start.x - c.advance, 1e-5f);
        EXPECT_NEAR(zombie.object().position().z, start.z, 1e-5f);
    }
}

}  // namespace
