/*
 * Checks that released blocks are handed out again by rounded size, that a large block can be used
 * to its end, and that routines which overlap and end at different times all finish.
 */
#include "platform/RoutineFrames.hpp"

#include <gtest/gtest.h>

#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"

namespace {

using engine::RoutineFrames;

TEST(RoutineFrames, AFreedFrameIsHandedOutAgainForTheSameSize) {
    void* first = RoutineFrames::allocate(200);
    RoutineFrames::release(first, 200);
    void* second = RoutineFrames::allocate(200);
    EXPECT_EQ(second, first);
    void* other = RoutineFrames::allocate(200);  // the list is empty again: a fresh block
    EXPECT_NE(other, first);
    // Each block goes back with the size it was asked for, since the size is what decides where it
    // belongs.
    RoutineFrames::release(second, 200);
    RoutineFrames::release(other, 200);
}

TEST(RoutineFrames, SizesOfOneGranuleShareBlocksAndLargeFramesUseTheHeap) {
    void* small = RoutineFrames::allocate(130);
    RoutineFrames::release(small, 130);
    EXPECT_EQ(RoutineFrames::allocate(180), small);  // both round up to 192 bytes
    // The second allocation returned the same block, so it is released once more, now under its
    // latest size of 180.
    RoutineFrames::release(small, 180);

    void* large = RoutineFrames::allocate(100000);
    static_cast<char*>(large)[99999] = 1;  // the whole block is usable
    RoutineFrames::release(large, 100000);
}

struct Counter : engine::Component {
    int ended = 0;
    engine::Routine countAfter(float seconds) {
        co_await engine::WaitSeconds{seconds};
        ++ended;
    }
};

TEST(RoutineFrames, RoutinesStartedAndEndedOverAndOverKeepRunningCorrectly) {
    engine::Scene scene;
    Counter& counter = scene.createObject("counter").addComponent<Counter>();
    for (int frame = 0; frame < 50; ++frame) {
        counter.startRoutine(counter.countAfter(0.0f));
        // A wait of 0.05 s outlasts a 0.02 s step, so routines from several frames are alive
        // together while the short ones come and go.
        counter.startRoutine(counter.countAfter(0.05f));
        scene.step(0.02f);
    }
    // Longer than the longest wait, so the last routines end too: 50 frames with two routines each
    // make 100.
    scene.step(0.1f);
    EXPECT_EQ(counter.ended, 100);
}

}  // namespace
