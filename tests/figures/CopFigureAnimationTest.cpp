/*
 * Plays the cop's animations frame by frame and checks the poses they leave, without drawing
 * anything. Each test sets an animator parameter, lets a little time pass and then reads the
 * current state, the muzzle flash and the local positions of the aim and the near boot. A resting
 * position is recorded first, so each movement is measured against the figure's own pose.
 */
#include <gtest/gtest.h>

#include "figures/CopFigure.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/FigureFixture.hpp"
#include "support/FrameTime.hpp"

using namespace engine;
using game::CopFigure;

namespace {

using test::kFrame;

// The members are initialised in the order they stand in: the scene makes the root, the figure is
// built on it, and the two parts are looked up in the finished figure.
struct CopFigureAnimationTest : ::testing::Test {
    Scene scene;
    SceneObject& root = scene.createObject("Cop");
    CopFigure look = CopFigure::build(scene, root);
    SceneObject& aim = *look.figure->findDescendant("Aim");
    SceneObject& nearBoot = *look.figure->findDescendant("NearLeg")->findChild("Boot");

    CopFigureAnimationTest() { root.setRotation(figure_test::yaw(90.0f)); }

    // Plays whole frames until the time is covered, so a part of a frame counts as a full one. The
    // small margin keeps rounding in the summed time from adding a frame.
    void run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) scene.step(kFrame);
    }
};

}  // namespace

TEST_F(CopFigureAnimationTest, AShotKicksTheGunBackAndFlashesOnlyBriefly) {
    run(0.1f);
    const float restX = aim.localPosition().x;
    look.animator->setTrigger("Shoot");
    run(kFrame);
    EXPECT_EQ(look.animator->currentState(), CopFigure::shootState);
    EXPECT_TRUE(look.muzzleFlash->activeInHierarchy()) << "the flash shows as the shot starts";
    run(0.03f);
    EXPECT_LT(aim.localPosition().x, restX - 0.03f) << "the gun jumps back toward the cop";
    run(0.07f);
    EXPECT_FALSE(look.muzzleFlash->activeInHierarchy()) << "a flash is a blink, not a lamp";
    run(0.1f);
    EXPECT_EQ(look.animator->currentState(), CopFigure::idleState);
    EXPECT_NEAR(aim.localPosition().x, restX, 1e-4f);
}

TEST_F(CopFigureAnimationTest, AShotDuringAShotStartsTheKickAndTheFlashAgain) {
    look.animator->setTrigger("Shoot");
    run(0.12f);
    ASSERT_FALSE(look.muzzleFlash->activeInHierarchy());
    look.animator->setTrigger("Shoot");
    run(kFrame);
    EXPECT_EQ(look.animator->currentState(), CopFigure::shootState);
    // The state's name alone would also fit the first shot still playing; a time near zero shows
    // that it began again.
    EXPECT_LT(look.animator->normalisedTime(), 0.2f);
    EXPECT_TRUE(look.muzzleFlash->activeInHierarchy());
}

TEST_F(CopFigureAnimationTest, RunningSwingsTheLegsAndStoppingStandsStill) {
    run(0.2f);
    const float standingX = nearBoot.localPosition().x;
    look.animator->setBool("IsRunning", true);
    // Both ends start at the standing place, so the range covers the boot's reach to either side
    // of it.
    float lowest = standingX, highest = standingX;
    for (int i = 0; i < 40; ++i) {
        run(kFrame);
        lowest = std::min(lowest, nearBoot.localPosition().x);
        highest = std::max(highest, nearBoot.localPosition().x);
    }
    EXPECT_EQ(look.animator->currentState(), CopFigure::runState);
    EXPECT_GT(highest - lowest, 0.5f) << "a stride, not a shuffle";
    look.animator->setBool("IsRunning", false);
    run(0.1f);
    EXPECT_EQ(look.animator->currentState(), CopFigure::idleState);
    EXPECT_NEAR(nearBoot.localPosition().x, standingX, 1e-4f);
}
