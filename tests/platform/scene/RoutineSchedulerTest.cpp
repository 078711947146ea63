/*
 * Checks when routines start, wait, resume and stop as the scene is stepped. An owner component
 * starts coroutines that write to its journal; the scene's scheduler resumes them during later
 * steps, and the tests compare the journal and the count of routines still held. Stopping is tried
 * from outside by handle, from inside a running routine, and through deactivating, disabling or
 * destroying the owner. Starting runs the body up to its first wait, so entries made before that
 * wait appear without a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/FrameTime.hpp"

using namespace engine;

namespace {

using test::kTenthOfASecond;

struct Owner : Component {
    std::vector<std::string> journal;

    // The label is taken by value so that the coroutine keeps its own copy. The temporary string
    // made in the call is gone long before the wait ends.
    Routine waitThenLog(float seconds, std::string label) {
        co_await WaitSeconds{seconds};
        journal.push_back(label);
    }
    Routine everyFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            journal.push_back("tick" + std::to_string(i));
            co_await NextFrame{};
        }
    }
    // The wait is taken by reference, so the coroutine does not keep it alive: the caller's object
    // has to outlast the last co_await on it.
    Routine sharedWait(const WaitSeconds& wait, int times) {
        for (int i = 0; i < times; ++i) {
            co_await wait;
            journal.push_back("wake");
        }
    }
    Routine stopsEveryoneThenGoesOn() {
        co_await NextFrame{};
        // This also stops the routine that is making the call. Its body cannot be cut off in
        // mid-run, so it goes on to the next co_await and is not resumed from there.
        stopAllRoutines();
        journal.push_back("after stop, before the next wait");
        co_await NextFrame{};
        journal.push_back("never");
    }
};

struct Fixture : ::testing::Test {
    Scene scene;
    // The members are built in the order written: the object needs the scene and the owner needs
    // the object. Both are references into the scene, so a test that destroys the object must not
    // touch either afterwards.
    SceneObject& object = scene.createObject("owner");
    Owner& owner = object.addComponent<Owner>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.step(kTenthOfASecond);
    }
};

}  // namespace

using Routines = Fixture;

TEST_F(Routines, RunAtOnceUpToTheirFirstWait) {
    owner.startRoutine(owner.everyFrame(3));
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"tick0"}));
    frames(1);
    EXPECT_EQ(owner.journal.back(), "tick1");
}

TEST_F(Routines, AZeroWaitResumesNextFrameNotImmediately) {
    owner.startRoutine(owner.waitThenLog(0.0f, "landed"));
    EXPECT_TRUE(owner.journal.empty());
    frames(1);
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"landed"}));
}

TEST_F(Routines, WaitSecondsCountsGameTime) {
    // Two frames bring the wait to 0.2 s, the five paused ones add nothing, and the last one takes
    // it to 0.3 s, past 0.25 s.
    owner.startRoutine(owner.waitThenLog(0.25f, "late"));
    frames(2);
    EXPECT_TRUE(owner.journal.empty());
    scene.time().setTimeScale(0.0f);
    frames(5);
    EXPECT_TRUE(owner.journal.empty()) << "a paused game holds its waits";
    scene.time().setTimeScale(1.0f);
    frames(1);
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"late"}));
}

TEST_F(Routines, OneWaitObjectServesManyWaits) {
    const WaitSeconds wait{0.2f};
    // Both routines wait on the same object at the same time. After two frames each has woken
    // once, giving two entries; two frames later the first wakes again and makes three. A wait
    // that kept its progress in the shared object would mix the two up.
    owner.startRoutine(owner.sharedWait(wait, 2));
    owner.startRoutine(owner.sharedWait(wait, 1));
    frames(2);
    EXPECT_EQ(owner.journal.size(), 2u);
    frames(2);
    EXPECT_EQ(owner.journal.size(), 3u);
    EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(Routines, StopOneLeavesTheOthers) {
    RoutineHandle first = owner.startRoutine(owner.waitThenLog(0.1f, "first"));
    owner.startRoutine(owner.waitThenLog(0.1f, "second"));
    // Both routines have the same owner and the same delay, so the handle alone tells which of
    // them is to end.
    owner.stopRoutine(first);
    EXPECT_FALSE(scene.routines().isRunning(first));
    frames(2);
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"second"}));
}

TEST_F(Routines, StoppingFromInsideEndsAtTheNextWait) {
    // This one is still waiting when the other calls stop in the first frame. Ten frames go well
    // beyond its 0.5 s, so a missing entry means it was ended and is not just late.
    owner.startRoutine(owner.waitThenLog(0.5f, "pending"));
    owner.startRoutine(owner.stopsEveryoneThenGoesOn());
    frames(10);
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"after stop, before the next wait"}));
    EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(Routines, DeactivatingTheObjectOrDisablingTheComponentStopsItsRoutines) {
    owner.startRoutine(owner.waitThenLog(0.1f, "a"));
    // Activity is switched off and straight back on with no frame between, so the stop has to
    // happen in the call itself. Coming back does not take the routine up again.
    object.setActive(false);
    object.setActive(true);
    owner.startRoutine(owner.waitThenLog(0.1f, "b"));
    owner.setEnabled(false);
    owner.setEnabled(true);
    frames(3);
    EXPECT_TRUE(owner.journal.empty());
    EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(Routines, DestroyingTheObjectEndsItsRoutinesAndAnOldHandleStaysStopped) {
    // One frame is far short of the 1 s wait, so the count can drop to zero only because the
    // object was destroyed.
    RoutineHandle handle = owner.startRoutine(owner.waitThenLog(1.0f, "x"));
    scene.destroy(object);
    frames(1);
    EXPECT_EQ(scene.routines().count(), 0u);
    EXPECT_FALSE(scene.routines().isRunning(handle));
    // A reused slot must not make the old handle stop the new routine.
    Owner& other = scene.createObject("other").addComponent<Owner>();
    RoutineHandle fresh = other.startRoutine(other.waitThenLog(0.1f, "fresh"));
    // Stopping with a stale handle has to do nothing at all. The fresh routine is checked right
    // after it, and then run to its end.
    scene.routines().stop(handle);
    EXPECT_TRUE(scene.routines().isRunning(fresh));
    frames(2);
    EXPECT_EQ(other.journal, (std::vector<std::string>{"fresh"}));
}

TEST_F(Routines, ARoutineThatThrowsEndsAndTheGameGoesOn) {
    struct Thrower : Component {
        Routine fail() {
            // The wait moves the throw out of startRoutine and into a step, so it is the scheduler
            // that has to catch it, drop the routine and let the step finish.
            co_await NextFrame{};
            throw std::runtime_error("boom");
        }
    };
    Thrower& thrower = object.addComponent<Thrower>();
    thrower.startRoutine(thrower.fail());
    EXPECT_NO_THROW(frames(2));
    EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(Routines, OnlyALiveComponentCanStartOne) {
    // A pooled object is inactive: a routine started on it would run in the pool forever.
    object.setActive(false);
    // The returned handle reads false. The body would write "tick0" before its first wait, so the
    // journal staying empty shows that it was not even begun.
    EXPECT_FALSE(owner.startRoutine(owner.everyFrame(5)));
    object.setActive(true);
    frames(3);
    EXPECT_TRUE(owner.journal.empty());
    EXPECT_EQ(scene.routines().count(), 0u);
}

TEST(RoutineTiming, AWaitLandsInTheFrameItsTimeIsReachedDespiteFloatSums) {
    Scene scene;
    Owner& owner = scene.createObject("owner").addComponent<Owner>();
    owner.startRoutine(owner.waitThenLog(1.0f, "one second"));
    int frames = 0;
    // The limit of 100 frames ends the loop if the routine never wakes, so a fault shows as a
    // wrong count and not as a hang. An exact comparison with 1 s would wake it in frame 51.
    while (owner.journal.empty() && frames < 100) {
        scene.step(0.02f);  // fifty of these sum to a hair under 1 s in floats
        ++frames;
    }
    EXPECT_EQ(frames, 50);
}
