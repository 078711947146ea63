/*
 * Plays short scripts into a scene's input and checks frame by frame what a game would see there.
 * The player is created before the scene is stepped and feeds the input during each step for as
 * long as it lives. Most checks run to the frame just before an action, take one more step and
 * look at what has arrived.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.hpp"
#include "platform/input/InputScriptPlayer.hpp"
#include "platform/scene/Scene.hpp"

using namespace engine;

namespace {

// One sixteenth of a second: 40 frames add up to exactly 2.5, which lets the tests compare times
// without a tolerance.
constexpr float kFrame = 0.0625f;  // exact in binary, so frame times land on the script's times

InputScript script(const char* text) {
    InputScript::ParseResult result = InputScript::parse(text, "test");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_TRUE(result) << result.error;
    return std::move(*result.script);
}

struct InputScriptPlayerTest : ::testing::Test {
    Scene scene;
    Input& input = scene.input();

    void frame() { scene.step(kFrame); }
    /// Steps up to the frame before the game time reaches `time`.
    void runUntilJustBefore(double time) {
        while (scene.time().time() + kFrame < time) frame();
    }
};

}  // namespace

TEST_F(InputScriptPlayerTest, TapIsSeenInTheFrameTheTimeReachesItThenLifts) {
    InputScriptPlayer player(script("2.5 tap 270 700"), input);
    // Stops at 2.4375, since one more frame would reach 2.5. The tap must not have arrived yet.
    runUntilJustBefore(2.5);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.pointerButtonDown());

    frame();
    EXPECT_EQ(scene.time().time(), 2.5);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, glm::vec2(270, 260)) << "960 - 700: the script counts from the top";
    EXPECT_TRUE(input.pointerButtonDown());

    // A tap lasts one frame: it begins in one and ends in the next. The ended touch can still be
    // read during that frame and is gone in the one after.
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.pointerButtonUp());
    EXPECT_TRUE(player.finished());
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputScriptPlayerTest, DragMovesTheFingerSteadilyFromStartToEnd) {
    InputScriptPlayer player(script("1 drag 270 800 270 300 0.5"), input);
    runUntilJustBefore(1.0);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, glm::vec2(270, 160));

    float lastY = input.touch(0).position.y;
    int moves = 0;
    // The half second is 8 frames: seven moves, then the lift at the end point. The finger climbs
    // from 960 - 800 = 160 to 960 - 300 = 660, or 62.5 per frame, and ASSERT leaves the loop if
    // the touch disappears early.
    while (input.touchCount() > 0 && input.touch(0).phase != TouchPhase::Ended) {
        frame();
        ASSERT_EQ(input.touchCount(), 1);
        EXPECT_GT(input.touch(0).position.y, lastY);
        EXPECT_EQ(input.touch(0).position.x, 270.0f);
        lastY = input.touch(0).position.y;
        if (input.touch(0).phase == TouchPhase::Moved) ++moves;
    }
    EXPECT_EQ(moves, 7) << "a move every frame of the half second";
    EXPECT_EQ(input.touch(0).position, glm::vec2(270, 660));
    EXPECT_EQ(scene.time().time(), 1.5);
}

TEST_F(InputScriptPlayerTest, KeysAndWheelArriveAtTheirTimesAndCoordinatesFollowTheScreenSize) {
    // Twice the 540 x 960 that scripts are written for, so 270 700 arrives as (540, (960 - 700) *
    // 2) = (540, 520).
    input.feedScreenSize(1080, 1920);
    {
        // The block ends the player's life in the middle of the tap, between its beginning and its
        // lift.
        InputScriptPlayer player(script("0.5 key escape\n0.5 wheel 2\n1 tap 270 700"), input);
        runUntilJustBefore(0.5);
        frame();
        EXPECT_TRUE(input.keyDown(Key::Escape));
        EXPECT_FLOAT_EQ(input.wheelDelta(), 2.0f);
        // The key is held for one frame and the wheel's movement belongs to a single frame, so
        // both are over here.
        frame();
        EXPECT_TRUE(input.keyUp(Key::Escape));
        EXPECT_EQ(input.wheelDelta(), 0.0f);
        runUntilJustBefore(1.0);
        frame();
        ASSERT_EQ(input.touchCount(), 1);
        EXPECT_EQ(input.touch(0).position, glm::vec2(540, 520));
    }
    frame();  // the player is gone: it let go of the tap and feeds nothing more
    ASSERT_EQ(input.touchCount(), 1);
    // The touch is canceled rather than ended, so an interrupted tap can be told from a finished
    // one, yet the pointer button still comes up.
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.pointerButtonUp());
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}
