/*
 * Feeds raw touches, pointer, keys and wheel into Input and checks what each scene step makes of
 * them. The feed calls collect events, the next step turns them into the state for that frame, and
 * the getters read that state until the step after. A press and a release fed together are spread
 * over two frames, so game code that looks once a frame misses neither.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.hpp"
#include "platform/scene/Scene.hpp"
#include "support/FrameTime.hpp"

using namespace engine;

namespace {

using test::kFrame;

struct InputTest : ::testing::Test {
    Scene scene;
    // Taken from scene, which must therefore be declared first; stepping the scene is what brings
    // the fed events in.
    Input& input = scene.system<engine::Input>();

    void frame() { scene.step(kFrame); }
    TouchPhase phase(int index = 0) const { return input.touch(index).phase; }
};

}  // namespace

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
    input.feedTouchDown(3, {100, 200});
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 3);
    EXPECT_EQ(phase(), TouchPhase::Began);
    EXPECT_EQ(input.touch(0).deltaPosition, glm::vec2(0, 0));

    input.feedTouchMove(3, {110, 180});
    input.feedTouchMove(3, {120, 170});  // several moves in one frame add up
    frame();
    EXPECT_EQ(phase(), TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, glm::vec2(120, 170));
    // Measured from the last frame's (100, 200), not from the move before it: (120 - 100, 170 -
    // 200).
    EXPECT_EQ(input.touch(0).deltaPosition, glm::vec2(20, -30));

    frame();
    EXPECT_EQ(phase(), TouchPhase::Stationary);
    EXPECT_EQ(input.touch(0).deltaPosition, glm::vec2(0, 0));

    // The lift's own position counts as movement, 125 - 120 = 5, and the ended touch stays listed
    // for one frame.
    input.feedTouchUp(3, {125, 170});
    frame();
    EXPECT_EQ(phase(), TouchPhase::Ended);
    EXPECT_EQ(input.touch(0).deltaPosition, glm::vec2(5, 0));

    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, CanceledTouchIsReportedOnceThenGone) {
    input.feedTouchDown(0, {10, 10});
    frame();
    input.feedTouchCancel(0);
    frame();
    EXPECT_EQ(phase(), TouchPhase::Canceled);
    EXPECT_EQ(input.touch(0).position, glm::vec2(10, 10));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, TapInsideOneFrameIsNotLost) {
    input.feedTouchDown(0, {50, 60});
    input.feedTouchMove(0, {52, 61});
    input.feedTouchUp(0, {52, 61});
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(phase(), TouchPhase::Began);
    // The move is folded into the press, since a touch shows one phase a frame; the lift waits for
    // the next.
    EXPECT_EQ(input.touch(0).position, glm::vec2(52, 61));
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(phase(), TouchPhase::Ended);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, TwoTapsOfOneFingerInsideOneFrameBothArrive) {
    for (int i = 0; i < 2; ++i) {
        input.feedTouchDown(0, {10.0f * static_cast<float>(i), 0});
        input.feedTouchUp(0, {10.0f * static_cast<float>(i), 0});
    }
    std::vector<TouchPhase> seen;
    // Two presses and two lifts wait at once and one phase is shown a frame, so they take four
    // frames; the fifth finds the list empty.
    for (int i = 0; i < 5; ++i) {
        frame();
        if (input.touchCount() > 0) seen.push_back(phase());
    }
    EXPECT_EQ(seen,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(InputTest, FingersAreListedOldestFirstAndMoveIndependently) {
    input.feedTouchDown(7, {0, 0});
    frame();
    input.feedTouchDown(2, {100, 100});
    input.feedTouchMove(7, {0, 5});
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).fingerId, 7);
    EXPECT_EQ(phase(0), TouchPhase::Moved);
    EXPECT_EQ(input.touch(1).fingerId, 2);
    EXPECT_EQ(phase(1), TouchPhase::Began);
    input.feedTouchUp(7, {0, 5});
    input.feedTouchMove(99, {1, 1});  // a finger that never went down is ignored
    // The first of these frames reports finger 7 as ended, the second drops it, and finger 2 moves
    // up to place 0.
    frame();
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 2);
}

// Down and up are each true for one frame, while held lasts from the press until the frame that
// reports the release, where it is already false.
TEST_F(InputTest, PointerButtonIsDownOnlyInItsFrame) {
    input.feedPointerDown({30, 40});
    frame();
    EXPECT_TRUE(input.pointerButtonDown());
    EXPECT_TRUE(input.pointerButtonHeld());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(30, 40));
    input.feedPointerMove({35, 45});
    frame();
    EXPECT_FALSE(input.pointerButtonDown());
    EXPECT_TRUE(input.pointerButtonHeld());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(35, 45));
    input.feedPointerUp({36, 46});
    frame();
    EXPECT_TRUE(input.pointerButtonUp());
    EXPECT_FALSE(input.pointerButtonHeld());
    frame();
    EXPECT_FALSE(input.pointerButtonUp());
}

TEST_F(InputTest, ClickAndKeyPressInsideOneFrameShowDownThenUp) {
    input.feedPointerDown({1, 2});
    input.feedPointerUp({3, 4});
    input.feedKeyDown(Key::Escape);
    input.feedKeyUp(Key::Escape);
    // Shown together, a press and its release would leave code that follows the button with no
    // frame in which it is held, so the releases are kept back for the next step.
    frame();
    EXPECT_TRUE(input.pointerButtonDown());
    EXPECT_FALSE(input.pointerButtonUp());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(1, 2)) << "the release's position waits with it";
    EXPECT_TRUE(input.keyDown(Key::Escape));
    EXPECT_FALSE(input.keyUp(Key::Escape));
    frame();
    EXPECT_FALSE(input.pointerButtonDown());
    EXPECT_TRUE(input.pointerButtonUp());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(3, 4));
    EXPECT_FALSE(input.keyDown(Key::Escape));
    EXPECT_TRUE(input.keyUp(Key::Escape));
    EXPECT_FALSE(input.keyHeld(Key::Escape));
    frame();
    EXPECT_FALSE(input.pointerButtonUp());
    EXPECT_FALSE(input.keyUp(Key::Escape));
}

TEST_F(InputTest, HeldKeyDoesNotGoDownAgain) {
    input.feedKeyDown(Key::Space);
    frame();
    // A second down with no up between, as a keyboard's repeat sends, changes nothing.
    input.feedKeyDown(Key::Space);
    frame();
    EXPECT_FALSE(input.keyDown(Key::Space));
    EXPECT_TRUE(input.keyHeld(Key::Space));
    EXPECT_FALSE(input.keyHeld(Key::Escape));
}

TEST_F(InputTest, WheelAddsUpWithinAFrameAndScreenSizeWaitsForTheNextFrame) {
    EXPECT_EQ(input.screenWidth(), 540);
    EXPECT_EQ(input.screenHeight(), 960);
    input.feedWheel(1.0f);
    input.feedWheel(2.5f);
    input.feedScreenSize(1080, 1920);
    // Between steps the old size still reads; the new one comes in with the step, along with the
    // events fed beside it.
    EXPECT_EQ(input.screenHeight(), 960);
    frame();
    EXPECT_FLOAT_EQ(input.wheelDelta(), 3.5f);
    EXPECT_EQ(input.screenWidth(), 1080);
    EXPECT_EQ(input.screenHeight(), 1920);
    frame();
    EXPECT_EQ(input.wheelDelta(), 0.0f);
}
