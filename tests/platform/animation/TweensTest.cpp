/*
 * Runs tweens on objects in a real scene, stepping it by fixed frames and checking positions,
 * scales and completion counts. A tween started through the scene's Tweens system advances as the
 * scene steps, so nothing moves until run or step is called. The handle returned at the start is
 * what later asks whether the tween is running or kills it. Cases also cover what interferes with
 * a tween: a destroyed object, a paused clock, a kill, a second punch, and callbacks that start or
 * stop other tweens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/animation/Tweens.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/FrameTime.hpp"

using namespace engine;

namespace {

using test::kTenthOfASecond;

struct TweensTest : ::testing::Test {
    Scene scene;
    // Refers to the system owned by the scene, so scene has to be declared first.
    Tweens& tweens = scene.system<engine::Tweens>();

    void run(int frames) {
        for (int i = 0; i < frames; ++i) scene.step(kTenthOfASecond);
    }
};

}  // namespace

TEST_F(TweensTest, MovesReachTheGoalExactlyAtTheEndAndCompleteOnce) {
    SceneObject& floor = scene.createObject("floor");
    // The raised parent tells the two kinds of move apart: a world goal of y = 15 under a floor at
    // y = 10 ends at local y = 5, while a local goal of 15 stays 15.
    floor.setPosition({0.0f, 10.0f, 0.0f});
    struct Case {
        const char* name;
        bool world;
        glm::vec3 goal;
        glm::vec3 expectedLocal;
    };
    const std::vector<Case> cases{
        {"world position", true, {5.0f, 15.0f, 0.0f}, {5.0f, 5.0f, 0.0f}},
        {"local position", false, {5.0f, 15.0f, 0.0f}, {5.0f, 15.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& cop = scene.createObject("cop", &floor);
        int completions = 0;
        Tween tween = c.world ? tweens.move(cop, c.goal, 1.0f) : tweens.moveLocal(cop, c.goal, 1.0f);
        tween.onComplete([&completions] { ++completions; });
        run(5);
        // Linear motion would be at 2.5 after half of the one second, so a larger x shows the
        // easing curve at work.
        EXPECT_GT(cop.localPosition().x, 2.5f) << "the default easing is ahead of linear halfway";
        EXPECT_LT(cop.localPosition().x, 5.0f);
        EXPECT_TRUE(tweens.isRunning(tween));
        run(5);
        EXPECT_EQ(cop.localPosition(), c.expectedLocal);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tweens.isRunning(tween));
        // Frames past the end would reveal a completion that is called again.
        run(3);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweensTest, KillStopsWhereItIsOrJumpsToTheEndWithTheCompletion) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "with completion" : "without completion");
        SceneObject& camera = scene.createObject("camera");
        int completions = 0;
        // Linear easing makes the stopping point easy to work out: 4 of 10 frames towards 2.5 is
        // 2.5 * 0.4 = 1.0.
        TweenHandle move = tweens.moveLocalY(camera, 2.5f, 1.0f).ease(Ease::Linear).onComplete([&] { ++completions; });
        run(4);
        tweens.kill(move, complete);
        // Enough frames to finish the move had the kill not taken effect, so y staying at 1.0
        // proves it stopped.
        run(10);
        EXPECT_FALSE(tweens.isRunning(move));
        EXPECT_NEAR(camera.localPosition().y, complete ? 2.5f : 1.0f, 1e-5f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        tweens.kill(move, true);  // already over: nothing happens
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

TEST_F(TweensTest, AnAnimationWhoseObjectIsDestroyedEndsSilently) {
    SceneObject& text = scene.createObject("reward");
    int completions = 0;
    TweenHandle rise = tweens.moveLocalY(text, 15.0f, 1.0f).onComplete([&] { ++completions; });
    run(3);
    scene.destroy(text);
    // The tween would have ended within these frames, so a zero count of completions shows it was
    // dropped along with its object rather than finished.
    run(10);
    EXPECT_FALSE(tweens.isRunning(rise));
    EXPECT_EQ(tweens.count(), 0u);
    EXPECT_EQ(completions, 0);
    tweens.kill(rise, true);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, RewardTextRisesFifteenAndIsPutBackWhenItCompletes) {
    // The floating reward: up 15 along the local vertical while something else may move it
    // sideways; at the end it is hidden and lowered back to where it rests.
    SceneObject& zombie = scene.createObject("zombie");
    SceneObject& text = scene.createObject("reward", &zombie);
    text.setLocalPosition({1.0f, 2.0f, 3.0f});
    const float y = text.localPosition().y;
    glm::vec3 atTheTop{0.0f};
    // The callback records the top before lowering the text, because afterwards the peak can no
    // longer be read. Here y goes 2 + 15 = 17 and then 17 - 15 = 2.
    tweens.moveLocalY(text, y + 15.0f, 0.5f).onComplete([&text, &atTheTop] {
        atTheTop = text.localPosition();
        text.setActive(false);
        const glm::vec3 p = text.localPosition();
        text.setLocalPosition({p.x, p.y - 15.0f, p.z});
    });
    scene.step(kTenthOfASecond);
    // Shifts x in the middle of the move. The tween drives y alone, so the shift must survive to
    // the end: 1 + 0.5 = 1.5.
    text.setLocalPosition(text.localPosition() + glm::vec3(0.5f, 0.0f, 0.0f));
    run(4);
    EXPECT_EQ(atTheTop, glm::vec3(1.5f, 17.0f, 3.0f)) << "x moved by others is kept";
    EXPECT_FALSE(text.activeSelf());
    EXPECT_EQ(text.localPosition(), glm::vec3(1.5f, 2.0f, 3.0f));
}

TEST_F(TweensTest, PunchSpringsBackToTheOriginalScale) {
    struct Case {
        float elasticity;
        bool dipsBelowRest;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.elasticity);
        SceneObject& button = scene.createObject("button");
        // The axes rest at different scales, so the loop compares each axis's offset from rest
        // instead of the scales themselves.
        const glm::vec3 rest(2.0f, 1.0f, 1.0f);
        button.setLocalScale(rest);
        tweens.punchScale(button, glm::vec3(0.15f), 1.0f, 4, c.elasticity);
        float highest = rest.x, lowest = rest.x;
        // 200 steps of 0.005 s cover the punch's full second, finely enough to catch its highest
        // and lowest points.
        for (int i = 0; i < 200; ++i) {
            scene.step(0.005f);
            const glm::vec3 s = button.localScale();
            ASSERT_NEAR(s.y - rest.y, s.x - rest.x, 1e-5f) << "every axis moves by its share of the punch";
            highest = std::max(highest, s.x);
            lowest = std::min(lowest, s.x);
        }
        EXPECT_GT(highest, rest.x + 0.1f);
        // The punch is also the limit of the swing: with rest at 2.0 and a punch of 0.15, x stays
        // between 1.85 and 2.15, give or take rounding.
        EXPECT_LE(highest, rest.x + 0.15f + 1e-6f);
        // With elasticity 1 the scale must swing below 1.95; with 0 it must not go that low.
        EXPECT_EQ(lowest < rest.x - 0.05f, c.dipsBelowRest);
        EXPECT_GE(lowest, rest.x - 0.15f - 1e-6f);
        // Compared exactly: the end has to restore the rest scale without leftover rounding, or
        // repeated punches could drift.
        EXPECT_EQ(button.localScale(), rest);
        EXPECT_EQ(tweens.count(), 0u);
    }
}

TEST_F(TweensTest, LookAtTurnsToFaceThePoint) {
    SceneObject& cop = scene.createObject("cop");
    cop.setPosition({1.0f, 0.0f, 0.0f});
    // From x = 1 the point at x = -4 lies straight along negative x, and the duration is a single
    // frame, so one step completes the turn.
    tweens.lookAt(cop, {-4.0f, 0.0f, 0.0f}, 0.1f);
    EXPECT_NEAR(glm::distance(cop.forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-5f) << "turns over time";
    scene.step(kTenthOfASecond);
    EXPECT_NEAR(glm::distance(cop.forward(), glm::vec3(-1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST_F(TweensTest, CompletionsMayStartAndKillAnimationsAndAPausedGameHoldsThemStill) {
    SceneObject& camera = scene.createObject("camera");
    SceneObject& other = scene.createObject("other");
    std::vector<std::string> journal;
    // Lasts ten seconds, far beyond this test, so it can stop running early only because the
    // callback below kills it.
    TweenHandle sideways = tweens.moveLocal(other, {9.0f, 0.0f, 0.0f}, 10.0f);
    tweens.moveLocalY(camera, 2.5f, 0.2f).onComplete([&] {
        journal.push_back("up");
        // Both the kill and the new tween happen while the system is in the middle of finishing
        // this one, so changing its set of tweens from a callback has to work.
        tweens.kill(sideways);
        tweens.moveLocalY(camera, 0.0f, 0.2f).onComplete([&] { journal.push_back("down"); });
    });
    run(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"up"}));
    EXPECT_EQ(camera.localPosition().y, 2.5f) << "the follow-up starts in the next frame";
    EXPECT_FALSE(tweens.isRunning(sideways));

    scene.time().setTimeScale(0.0f);
    // Five frames would be more than enough for the 0.2 s descent if paused time counted.
    run(5);
    EXPECT_EQ(camera.localPosition().y, 2.5f);
    scene.time().setTimeScale(1.0f);
    run(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"up", "down"}));
    EXPECT_EQ(camera.localPosition().y, 0.0f);
}

TEST_F(TweensTest, ZeroDurationReachesItsEndAtTheNextAdvance) {
    SceneObject& object = scene.createObject("object");
    int completions = 0;
    tweens.moveLocal(object, {1.0f, 2.0f, 3.0f}, 0.0f).onComplete([&] { ++completions; });
    // Even with no duration, starting the tween does not call back at once; the caller can still
    // attach onComplete first.
    EXPECT_EQ(completions, 0);
    scene.step(kTenthOfASecond);
    EXPECT_EQ(object.localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, APunchOnARunningPunchSpringsBackToTheRestScale) {
    SceneObject& button = scene.createObject("button");
    tweens.punchScale(button, glm::vec3(0.3f), 0.5f);
    run(2);
    // At this moment the scale is wherever the first punch left it. Taking that as the new rest
    // would leave the button off 1.0 for good, so the original rest has to carry over.
    tweens.punchScale(button, glm::vec3(0.3f), 0.5f);  // tapped again mid-punch
    run(10);
    EXPECT_EQ(button.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweensTest, KillAllStopsAnObjectsAnimationsBeforeItsNextUse) {
    SceneObject& text = scene.createObject("reward text");
    SceneObject& other = scene.createObject("other");
    int completions = 0;
    tweens.moveLocalY(text, 15.0f, 1.0f).onComplete([&] { ++completions; });
    tweens.punchScale(text, glm::vec3(0.2f), 1.0f);
    tweens.moveLocalY(other, 15.0f, 0.5f);
    run(2);
    // Ends both the move and the punch without calling the completion. A move left running would
    // overwrite the position set on the next line.
    tweens.killAll(text);  // back to the pool
    text.setLocalPosition(glm::vec3(0.0f));
    run(10);
    EXPECT_EQ(text.localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(completions, 0);
    // The other object's tween is untouched by the kill and still reaches its goal.
    EXPECT_FLOAT_EQ(other.localPosition().y, 15.0f);
}
