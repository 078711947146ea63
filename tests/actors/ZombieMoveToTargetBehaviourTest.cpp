/*
 * Drives the walk-to-target behaviour by calling Move directly after a step that sets the frame
 * time. The zombie heads for its target and stops on it; if the target is gone it asks the room
 * registered in the SceneContext for another, and stands still when there is none.
 */
#include <gtest/gtest.h>

#include "actors/ZombieMoveToTargetBehaviour.hpp"
#include "core/IZombieTargets.hpp"
#include "core/SceneContext.hpp"
#include "support/FloorFixture.hpp"

namespace {

class ZombieMoveToTargetBehaviourTest : public test::FloorFixture {
protected:
    game::Zombie& zombie = ZombieTemplate(0).instantiate(scene, {0.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    engine::SceneObject& target = scene.createObject("ZombieTarget");
};

TEST_F(ZombieMoveToTargetBehaviourTest, WalksToTheTargetFacingItAndStopsThere) {
    // A 3-4-5 triangle: the target is 5 units away in the direction (0.6, 0, 0.8).
    target.setPosition({3.0f, 0.0f, 4.0f});
    zombie.Init(10.0f, 2.0f, 1.0f, 0.5f, 0, nullptr, nullptr);
    game::ZombieMoveToTargetBehaviour walk(zombie, &target);
    scene.step(0.1f);
    walk.Move();
    EXPECT_NEAR(glm::distance(zombie.object().position(), target.position()), 5.0f - 0.2f, 1e-5f);
    EXPECT_GT(glm::dot(zombie.object().forward(), glm::vec3(0.6f, 0.0f, 0.8f)), 0.9999f);
    // 40 moves of 0.2 units could cover 8, well over the 4.8 left, so an overshoot would show.
    for (int i = 0; i < 40; ++i) walk.Move();
    EXPECT_EQ(zombie.object().position(), target.position()) << "never past it";
}

TEST_F(ZombieMoveToTargetBehaviourTest, WithoutItsTargetTheZombieStandsStill) {
    target.setPosition({3.0f, 0.0f, 4.0f});
    zombie.Init(10.0f, 2.0f, 1.0f, 0.5f, 0, nullptr, nullptr);
    game::ZombieMoveToTargetBehaviour walk(zombie, &target);
    scene.destroy(target);
    // Sets the 0.1 s frame time and also lets the destruction take effect before the zombie moves.
    scene.step(0.1f);
    walk.Move();
    EXPECT_EQ(zombie.object().position(), glm::vec3(0.0f));
    game::ZombieMoveToTargetBehaviour aimless(zombie, nullptr);
    aimless.Move();
    EXPECT_EQ(zombie.object().position(), glm::vec3(0.0f));
}

// The boss room as the zombies see it: where to go once their cop has gone.
struct NextTarget : game::IZombieTargets {
    engine::SceneObject* next = nullptr;
    engine::SceneObject* ZombieTarget() override { return next; }
};

TEST_F(ZombieMoveToTargetBehaviourTest, WithoutItsTargetTheZombieWalksAtTheRoomsNextOneAndKeepsIt) {
    NextTarget room;
    engine::SceneObject& next = scene.createObject("NextTarget");
    next.setPosition({0.0f, 0.0f, -5.0f});
    room.next = &next;
    // The behaviour is not handed the room; it finds it through this claim.
    game::SceneContext::Of(scene).Claim<game::IZombieTargets>(room);
    target.setPosition({3.0f, 0.0f, 4.0f});
    zombie.Init(10.0f, 2.0f, 1.0f, 0.5f, 0, nullptr, nullptr);
    game::ZombieMoveToTargetBehaviour walk(zombie, &target);
    scene.destroy(target);
    scene.step(0.1f);
    walk.Move();
    EXPECT_NEAR(zombie.object().position().z, -0.2f, 1e-5f);
    room.next = nullptr;  // asked once: the zombie holds on to what it got
    walk.Move();
    // No step came between the moves, so the frame time is still 0.1 s and another 0.2 units are
    // added.
    EXPECT_NEAR(zombie.object().position().z, -0.4f, 1e-5f);
    // The room is a local that dies before the fixture's scene, so its claim must not outlast it.
    game::SceneContext::Of(scene).Release<game::IZombieTargets>(room);
}

}  // namespace
