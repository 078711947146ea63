/*
 * Plays the zombie's animations in a stepped scene and judges them by what is drawn. Each test
 * spawns a figure, runs time forward, and measures the box of pixels that differ from the
 * background, in world units. The animator's flags start the fight and the death, while walking
 * needs no flag. Root is shared between the spawn helper and the tests, which turn, hide or
 * destroy the zombie through it.
 */
#include <gtest/gtest.h>

#include "figures/ZombieFigure.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/drawing/ParticleBurst.hpp"
#include "support/FigureFixture.hpp"
#include "support/FrameTime.hpp"

using namespace engine;
using figure_test::litBox;
using game::ZombieFigure;
using game::ZombieKind;

namespace {

using test::kFrame;
// Height of the zombie's root, and so the line its feet are measured against.
constexpr float kFloor = -2.0f;

// A zombie standing at the origin's floor line, walking toward a cop on the left.
class ZombieFigureAnimationTest : public drawing_test::DrawingTest {
protected:
    ZombieFigureAnimationTest() { sideCamera(); }

    ZombieFigure spawn(ZombieKind kind) {
        // A new spawn overwrites the pointer, so a test that spawns in a loop destroys the old
        // zombie first; otherwise two would be drawn together.
        root = &scene.createObject("Zombie");
        root->setPosition({0.0f, kFloor, 0.0f});
        root->setRotation(figure_test::yaw(-90.0f));
        return ZombieFigure::build(scene, *root, kind);
    }
    figure_test::WorldBox seen() { return litBox(frame(), background); }
    void run(float seconds) {
        // The small tolerance stops rounding in the summed time from adding a frame: a run of 3 *
        // kFrame takes three steps, not four.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) scene.step(kFrame);
    }

    SceneObject* root = nullptr;
};

}  // namespace

TEST_F(ZombieFigureAnimationTest, WalkingSwingsTheLegsWhileTheFeetStayOnTheFloor) {
    for (int i = 0; i < game::zombieKindCount; ++i) {
        SCOPED_TRACE(i);
        spawn(static_cast<ZombieKind>(i));
        // The starting values lie outside the expected range, so the first sample replaces both.
        float narrowest = 10.0f, widest = 0.0f;
        for (int step = 0; step < 20; ++step) {
            run(3.0f * kFrame);
            const Pixels shot = frame();
            EXPECT_NEAR(litBox(shot, background).low.y, kFloor, 0.04f) << "frame " << step;
            // Only the lowest 0.15 above the floor is measured, which keeps reaching arms out of
            // the stride's width.
            const figure_test::WorldBox feet = litBox(shot, background, kFloor, kFloor + 0.15f);
            narrowest = std::min(narrowest, feet.width());
            widest = std::max(widest, feet.width());
        }
        EXPECT_GT(widest - narrowest, 0.2f) << "the stride opens and closes";
        scene.destroyImmediate(*root);
    }
}

TEST_F(ZombieFigureAnimationTest, TheFightRaisesTheArmsAboveTheHeadToSwipe) {
    const ZombieFigure look = spawn(ZombieKind::Shambler);
    run(0.1f);
    const float standing = seen().high.y;
    look.animator->setBool("Melee", true);
    float highest = standing;
    // The highest point over 45 frames is kept, because the arms are up for only part of the
    // swing.
    for (int step = 0; step < 45; ++step) {
        run(kFrame);
        highest = std::max(highest, seen().high.y);
    }
    EXPECT_EQ(look.animator->currentState(), ZombieFigure::meleeState);
    EXPECT_GT(highest, standing + 0.05f);
}

TEST_F(ZombieFigureAnimationTest, DeathFallsOnTheFaceFadesAndEndsOnceAndThePooledZombieStandsUpAgain) {
    const ZombieFigure look = spawn(ZombieKind::OfficeWorker);
    int ends = 0;
    look.animator->setEndCall(look.deathStateName, [&] { ++ends; });
    run(0.2f);
    const figure_test::WorldBox standing = seen();
    const glm::vec2 chest = drawing_test::screenOf({0.0f, kFloor + 1.0f});
    const Color shirt = drawing_test::at(frame(), chest);
    look.animator->setBool("Dead", true);
    // At 62 percent of the death the body must be down but still visible. The 0.4 run further on
    // brings the total to 1.02, just past the end, so the end call has come and the fade is done.
    run(0.62f * ZombieFigure::deathSeconds);
    const figure_test::WorldBox fallen = seen();
    EXPECT_LT(fallen.height(), 0.8f) << "lying on the floor";
    EXPECT_GT(fallen.low.y, kFloor - 0.05f) << "not sunk into it";
    EXPECT_LT(fallen.low.x, -1.2f) << "fallen forward, toward the cop";
    run(0.4f * ZombieFigure::deathSeconds);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(seen().empty) << "faded away by the end";
    run(0.5f);
    EXPECT_EQ(ends, 1) << "once per death";

    // The pool hides the zombie and brings it back for its next life.
    root->setActive(false);
    // Reactivation alone must reset the state and the fade; the test never clears the Dead flag
    // itself.
    root->setActive(true);
    run(kFrame);
    const figure_test::WorldBox again = seen();
    EXPECT_EQ(look.animator->currentState(), ZombieFigure::walkState);
    EXPECT_NEAR(again.height(), standing.height(), 0.1f) << "on its feet";
    EXPECT_EQ(drawing_test::at(frame(), chest), shirt) << "and opaque";
}

TEST_F(ZombieFigureAnimationTest, BloodSpraysOutOfTheBackAwayFromTheShot) {
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        const ZombieFigure look = spawn(ZombieKind::Shambler);
        // Replaces the turn that spawn gave: side -1 faces left, side 1 faces right.
        root->setRotation(figure_test::yaw(90.0f * side));
        run(kFrame);
        look.figure->setActive(false);  // only the blood is drawn
        look.blood->emit(ZombieFigure::bloodPerHit);
        run(0.15f);
        const figure_test::WorldBox spray = seen();
        ASSERT_FALSE(spray.empty);
        // Multiplying by side folds both directions into one check. Facing left, the middle of the
        // spray must lie beyond x = 0.1; facing right, below -0.1.
        EXPECT_LT(side * 0.5f * (spray.low.x + spray.high.x), -0.1f) << "behind the zombie";
        scene.destroyImmediate(*root);
    }
}
