#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/Animator.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

using namespace engine;

namespace {

constexpr float frame = 0.1f;

std::shared_ptr<const AnimatorController> zombieController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->addBool("Dead")
        .addBool("Melee")
        .addState("Walk", {"Walk", 1.0f, true})
        .addState("Attack", {"Attack", 0.8f, true})
        .addState("Death", {"Death", 0.5f, false})
        .addTransitionFromAnyState("Death", {{"Dead", true}})
        .addTransition("Walk", "Attack", {{"Melee", true}})
        .addTransition("Attack", "Walk", {{"Melee", false}});
    return controller;
}

std::shared_ptr<const AnimatorController> copController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->addBool("IsRunning")
        .addTrigger("Shoot")
        .addState("Idle", {"Idle", 2.0f, true})
        .addState("Run", {"Run", 0.6f, true})
        .addState("Shoot", {"Shoot", 0.3f, false})
        .addTransition("Idle", "Run", {{"IsRunning", true}})
        .addTransition("Run", "Idle", {{"IsRunning", false}})
        .addTransition("Idle", "Shoot", {{"Shoot", true}})
        .addTransitionAtEnd("Shoot", "Idle");
    return controller;
}

struct AnimatorTest : ::testing::Test {
    Scene scene;

    Animator& animated(std::shared_ptr<const AnimatorController> controller) {
        return scene.createObject("actor").addComponent<Animator>(std::move(controller));
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) scene.step(frame);
    }
};

}  // namespace

TEST_F(AnimatorTest, ParametersChooseTheStateAndDeathWinsFromAnyState) {
    Animator& zombie = animated(zombieController());
    EXPECT_EQ(zombie.currentState(), "Walk") << "the entry state";
    zombie.setBool("Melee", true);
    run(1);
    EXPECT_EQ(zombie.currentState(), "Attack");
    zombie.setBool("Melee", false);
    run(1);
    EXPECT_EQ(zombie.currentState(), "Walk");
    zombie.setBool("Melee", true);
    zombie.setBool("Dead", true);
    run(1);
    EXPECT_EQ(zombie.currentState(), "Death");
    run(3);
    EXPECT_EQ(zombie.currentState(), "Death") << "a transition from any state does not restart its own state";
    EXPECT_GT(zombie.timeInState(), 0.35f);
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndWaitsUntilAStateCanTakeIt) {
    Animator& cop = animated(copController());
    cop.setTrigger("Shoot");
    run(1);
    EXPECT_EQ(cop.currentState(), "Shoot");
    EXPECT_FALSE(cop.getBool("Shoot")) << "consumed by the transition it fired";
    run(4);
    EXPECT_EQ(cop.currentState(), "Idle") << "back after the shot's clip has played";
    run(5);
    EXPECT_EQ(cop.currentState(), "Idle") << "no second shot from one trigger";

    cop.setBool("IsRunning", true);
    run(1);
    cop.setTrigger("Shoot");
    run(3);
    EXPECT_EQ(cop.currentState(), "Run");
    EXPECT_TRUE(cop.getBool("Shoot")) << "no transition from Run takes it, so it stays set";
    cop.setBool("IsRunning", false);
    run(2);
    EXPECT_EQ(cop.currentState(), "Shoot");

    run(5);
    cop.setTrigger("Shoot");
    cop.resetTrigger("Shoot");
    run(2);
    EXPECT_EQ(cop.currentState(), "Idle");
}

TEST_F(AnimatorTest, EndCallIsMadeOncePerPlayAndNeverForALoopingClip) {
    Animator& zombie = animated(zombieController());
    int deaths = 0, walkEnds = 0;
    zombie.setEndCall("Death", [&] { ++deaths; });
    zombie.setEndCall("Walk", [&] { ++walkEnds; });
    run(25);
    EXPECT_EQ(walkEnds, 0);
    EXPECT_NEAR(zombie.normalisedTime(), 0.5f, 1e-4f) << "2.5 s into a 1 s loop";

    zombie.setBool("Dead", true);
    run(4);
    EXPECT_EQ(deaths, 0);
    EXPECT_NEAR(zombie.normalisedTime(), 0.8f, 1e-4f);
    run(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(zombie.normalisedTime(), 1.0f);
    run(10);
    EXPECT_EQ(deaths, 1);

    zombie.play("Death");
    EXPECT_EQ(zombie.normalisedTime(), 0.0f);
    run(10);
    EXPECT_EQ(deaths, 2) << "playing the state again gives another end";
}

TEST_F(AnimatorTest, APooledZombieStartsAfreshWhenReused) {
    Animator& zombie = animated(zombieController());
    SceneObject& object = zombie.object();
    int deaths = 0;
    // As the zombie does: the end of its death returns it to the pool (deactivates it).
    zombie.setEndCall("Death", [&] {
        ++deaths;
        object.setActive(false);
    });
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        object.setActive(true);
        EXPECT_EQ(zombie.currentState(), "Walk");
        EXPECT_FALSE(zombie.getBool("Dead"));
        EXPECT_EQ(zombie.timeInState(), 0.0f);
        run(3);
        zombie.setBool("Dead", true);
        run(10);
        EXPECT_EQ(deaths, life);
        EXPECT_FALSE(object.activeSelf());
    }
}

TEST_F(AnimatorTest, APausedGameHoldsThePose) {
    Animator& cop = animated(copController());
    run(5);
    const float pose = cop.normalisedTime();
    scene.time().setTimeScale(0.0f);
    run(10);
    EXPECT_EQ(cop.normalisedTime(), pose);
}

TEST_F(AnimatorTest, MistakesAreLoggedAndLeftOut) {
    engine::LogRecorder logged;
    auto controller = std::make_shared<AnimatorController>();
    controller->addBool("Dead")
        .addState("Walk", {"Walk", 1.0f, true})
        .addTransitionFromAnyState("Flying", {{"Dead", true}})
        .addTransitionFromAnyState("Walk", {{"Undead", true}});
    EXPECT_TRUE(controller->transitions().empty());
    EXPECT_TRUE(logged.contains(Log::Level::Error, "Flying"));
    EXPECT_TRUE(logged.contains(Log::Level::Error, "Undead"));

    Animator& animator = animated(controller);
    animator.setBool("Melee", true);
    animator.play("Dance");
    EXPECT_FALSE(animator.getBool("Melee"));
    EXPECT_EQ(animator.currentState(), "Walk");
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "Melee"));
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "Dance"));
}

TEST_F(AnimatorTest, WhatASiblingSetsWhileWakingIsKept) {
    // The zombie's own component is added before its animator and sets a parameter on enable.
    struct StartsFighting : Component {
        void onEnable() override { object().getComponent<Animator>()->setBool("Melee", true); }
    };
    SceneObject& object = scene.createObject("zombie");
    object.setActive(false);
    object.addComponent<StartsFighting>();
    Animator& animator = object.addComponent<Animator>(zombieController());
    object.setActive(true);
    run(1);
    EXPECT_TRUE(animator.getBool("Melee"));
    EXPECT_EQ(animator.currentState(), "Attack");
}

// Transitions are looked for again only when something they depend on changed: a parameter,
// the state, or the clip playing through. Each must still be seen after a long quiet spell.
TEST_F(AnimatorTest, AfterLongQuietSpellsEveryKindOfChangeIsStillSeen) {
    auto controller = std::make_shared<AnimatorController>();
    controller->addBool("Angry")
        .addState("Idle", {"Idle", 1.0f, true})
        .addState("Stretch", {"Stretch", 0.5f, false})
        .addState("Rage", {"Rage", 0.4f, true})
        .addTransitionAtEnd("Idle", "Stretch")  // a looping clip counts as played after one loop
        .addTransitionAtEnd("Stretch", "Rage")
        .addTransition("Rage", "Idle", {{"Angry", false}});
    Animator& actor = animated(controller);
    actor.setBool("Angry", true);
    run(9);
    EXPECT_EQ(actor.currentState(), "Idle") << "nothing holds before the first loop ends";
    run(2);
    EXPECT_EQ(actor.currentState(), "Stretch");
    run(6);
    EXPECT_EQ(actor.currentState(), "Rage");
    run(30);
    EXPECT_EQ(actor.currentState(), "Rage");
    actor.setBool("Angry", true);  // no change: still nothing to do
    run(1);
    EXPECT_EQ(actor.currentState(), "Rage");
    actor.setBool("Angry", false);
    run(1);
    EXPECT_EQ(actor.currentState(), "Idle");
}

namespace {

// Reads the animator's time from its own update, before or after the animator's in each frame,
// and may set a parameter at a given frame.
struct Probe : Component {
    Animator* watched = nullptr;
    int frame = 0;
    int setMeleeAt = -1;
    float seen = -1.0f;
    void update(float) override {
        ++frame;
        seen = watched->timeInState();
        if (frame == setMeleeAt) watched->setBool("Melee", true);
    }
};

}  // namespace

// A walking zombie's animator has nothing to do once its looping clip has played through and no
// transition holds: it stops its updates and counts the game time instead. Everyone must still
// read the same time as if it had counted each frame, and a change must still be seen at once.
TEST_F(AnimatorTest, ASettledLoopCountsItsTimeWithoutUpdatesAndWakesOnAChange) {
    Probe& early = scene.createObject("early").addComponent<Probe>();
    Animator& zombie = animated(zombieController());
    Probe& late = scene.createObject("late").addComponent<Probe>();
    early.watched = late.watched = &zombie;
    run(30);
    EXPECT_NEAR(early.seen, 2.9f, 1e-4f) << "before the animator's turn: the frames before this one";
    EXPECT_NEAR(late.seen, 3.0f, 1e-4f) << "after it: this frame too";
    EXPECT_NEAR(zombie.timeInState(), 3.0f, 1e-4f) << "between frames";
    EXPECT_NEAR(zombie.normalisedTime(), 0.0f, 1e-3f) << "three loops of one second";

    early.setMeleeAt = 31;  // before the animator's turn: it takes the transition this frame
    run(1);
    EXPECT_EQ(zombie.currentState(), "Attack");
    EXPECT_NEAR(zombie.timeInState(), 0.1f, 1e-6f);

    run(20);  // the attack loop settles too; a change from outside the frame wakes it
    zombie.setBool("Melee", false);
    run(1);
    EXPECT_EQ(zombie.currentState(), "Walk");
    zombie.object().setActive(false);
    zombie.object().setActive(true);
    run(3);
    EXPECT_NEAR(zombie.timeInState(), 0.3f, 1e-5f) << "a pooled zombie starts afresh and counts again";
}
