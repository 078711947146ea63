/*
 * Plays short input scripts against a scene stepped frame by frame and checks what Input reports
 * in which frame. Text goes through the script parser to an InputScriptPlayer, which feeds Input,
 * and the tests read touches, keys and wheel after the step. The player acts by game time, so the
 * tests first step to the frame before a line is due. The last test loads one moment with far more
 * lines than a frame may take.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputScriptPlayer.hpp"
#include "platform/scene/Scene.hpp"
#include "support/FrameTime.hpp"

using namespace engine;

namespace {

using test::kExactFrame;  // frame times land on the script's times

// The source is named test, which is why the warnings looked for below start with "test:" and a
// line number.
InputScript script(const char* text) {
    InputScript::ParseResult result = InputScript::parse(text, "test");
    EXPECT_TRUE(result) << result.error;
    return std::move(*result.script);
}

struct InputScriptPlayerTest : ::testing::Test {
    Scene scene;
    Input& input = scene.system<engine::Input>();

    void frame() { scene.step(kExactFrame); }
    /// Steps up to the frame before the game time reaches `time`.
    void runUntilJustBefore(double time) {
        while (scene.time().time() + kExactFrame < time) frame();
    }
};

}  // namespace

TEST_F(InputScriptPlayerTest, TapIsSeenInTheFrameTheTimeReachesItThenLifts) {
    InputScriptPlayer player(script("2.5 tap 270 700"), input);
    // The frame is 1/16 s, so this stops at 2.4375 after 39 steps and the next frame lands on 2.5
    // without rounding.
    runUntilJustBefore(2.5);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.pointerButtonDown());

    frame();
    EXPECT_EQ(scene.time().time(), 2.5);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, glm::vec2(270, 260)) << "960 - 700: the script counts from the top";
    EXPECT_TRUE(input.pointerButtonDown());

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
    // The script counts y from the top, 800 down to 300, so in Input's upward coordinates the
    // finger climbs from 160 to 660.
    while (input.touchCount() > 0 && input.touch(0).phase != TouchPhase::Ended) {
        frame();
        ASSERT_EQ(input.touchCount(), 1);
        EXPECT_GT(input.touch(0).position.y, lastY);
        EXPECT_EQ(input.touch(0).position.x, 270.0f);
        lastY = input.touch(0).position.y;
        if (input.touch(0).phase == TouchPhase::Moved) ++moves;
    }
    // Frames at 1.0625 to 1.4375 are the seven moves; the press has 1.0 and the lift 1.5.
    EXPECT_EQ(moves, 7) << "a move every frame of the half second";
    EXPECT_EQ(input.touch(0).position, glm::vec2(270, 660));
    EXPECT_EQ(scene.time().time(), 1.5);
}

TEST_F(InputScriptPlayerTest, KeysAndWheelArriveAtTheirTimesAndCoordinatesFollowTheScreenSize) {
    // Twice the 540 x 960 the script is written for, so its 270 700 becomes (270 * 2, (960 - 700)
    // * 2) = (540, 520).
    input.feedScreenSize(1080, 1920);
    {
        // The inner block ends the player while its tap is still down, and input lives on to show
        // what that did.
        InputScriptPlayer player(script("0.5 key escape\n0.5 wheel 2\n1 tap 270 700"), input);
        runUntilJustBefore(0.5);
        frame();
        EXPECT_TRUE(input.keyDown(Key::Escape));
        EXPECT_FLOAT_EQ(input.wheelDelta(), 2.0f);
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
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.pointerButtonUp());
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

// A script with thousands of lines at one moment (or within one frame) must not stall the run:
// each frame begins a bounded number of them, no more fingers are down than a screen has, and
// every line is still played, in its order, in the frames that follow.
TEST_F(InputScriptPlayerTest, ThousandsOfActionsAtOneTimeArePlayedAFewAFrameAndAWarningNamesTheFirstThatWaits) {
    constexpr int kTaps = 1600;
    std::string text;
    for (int i = 0; i < kTaps; ++i) text += "1.0 tap 270 700\n";
    text += "1.0 key escape\n";
    engine::LogRecorder logged;
    InputScriptPlayer player(script(text.c_str()), input);
    runUntilJustBefore(1.0);
    int taps = 0;
    int frames = 0;
    int lastTapFrame = -1;
    int escapeFrame = -1;
    while (!player.finished() && frames < 2 * kTaps) {
        frame();
        ++frames;
        EXPECT_LE(input.touchCount(), InputScriptPlayer::kMaxFingers);
        int began = 0;
        // A tap is listed in two frames, as Began and then Ended; counting Began alone counts it
        // once.
        for (int i = 0; i < input.touchCount(); ++i) began += input.touch(i).phase == TouchPhase::Began ? 1 : 0;
        if (began > 0) lastTapFrame = frames;
        if (input.keyDown(Key::Escape)) escapeFrame = frames;
        taps += began;
    }
    EXPECT_EQ(taps, kTaps) << "every tap is played";
    // 1600 taps by ten fingers make 160 rounds of press and lift, 320 frames, with two to spare.
    EXPECT_LE(frames, kTaps / InputScriptPlayer::kMaxFingers * 2 + 2) << "ten fingers at a time, each down a frame";
    EXPECT_GE(escapeFrame, lastTapFrame) << "the key comes after every tap, as its line does";
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "test:11: all 10 fingers are down"));

    std::string keys;
    for (int i = 0; i < 40; ++i) keys += "5.0 wheel 1\n";
    InputScriptPlayer wheels(script(keys.c_str()), input);
    // With at most ten taps begun a frame, the 1600 took at least 160 frames, or ten seconds. Game
    // time is thus past 5.0 already: this steps nothing, and the 40 wheel lines are overdue
    // together.
    runUntilJustBefore(5.0);
    frame();
    EXPECT_FLOAT_EQ(input.wheelDelta(), static_cast<float>(InputScriptPlayer::kMaxActionsPerFrame));
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "test:17: more than 16 actions fall in one frame"));
}
