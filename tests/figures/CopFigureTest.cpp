/*
 * Checks the cop's figure as it is built: the parts to choose from, the animator's parameters and
 * states, and the place bullets leave from. The first two tests read the object tree and the
 * controller only. The last one shows the guns one at a time and compares pixels around the
 * gunpoint with the background, since the point and the drawn barrel are separate things that must
 * agree.
 */
#include <gtest/gtest.h>

#include "figures/CopFigure.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorController.hpp"
#include "support/FigureFixture.hpp"

using namespace engine;
using drawing_test::at;
using figure_test::yaw;
using game::CopFigure;

namespace {

class CopFigureTest : public drawing_test::DrawingTest {
protected:
    SceneObject& root = scene.createObject("Cop");
};

}  // namespace

TEST_F(CopFigureTest, EveryAlternativeIsBuiltHiddenForTheCopToChooseFrom) {
    const CopFigure look = CopFigure::build(scene, root);
    EXPECT_EQ(root.tag(), "Cop");
    ASSERT_NE(look.figure, nullptr);
    EXPECT_EQ(look.figure, root.findChild("Figure"));
    EXPECT_GE(look.bodies.size(), 3u);
    EXPECT_GE(look.heads.size(), 3u);
    EXPECT_GE(look.guns.size(), 3u);
    EXPECT_GE(look.glasses.size(), 2u);
    for (const auto* parts : {&look.bodies, &look.heads, &look.guns, &look.glasses})
        for (const SceneObject* part : *parts) {
            SCOPED_TRACE(part->name());
            EXPECT_FALSE(part->activeSelf());
            EXPECT_TRUE(part->isDescendantOf(*look.figure));
        }
    EXPECT_FALSE(look.muzzleFlash->activeSelf());
}

TEST_F(CopFigureTest, TheAnimatorIsDrivenByIsRunningAndShoot) {
    const CopFigure look = CopFigure::build(scene, root);
    ASSERT_EQ(look.animator, root.getComponent<Animator>());
    const AnimatorController& controller = look.animator->controller();
    const int isRunning = controller.parameterIndex("IsRunning");
    const int shoot = controller.parameterIndex("Shoot");
    // An unknown name gives none, which must not be used as an index, so these checks end the test
    // before the parameters are read.
    ASSERT_NE(isRunning, AnimatorController::none);
    ASSERT_NE(shoot, AnimatorController::none);
    EXPECT_EQ(controller.parameters()[isRunning].type, AnimatorController::ParameterType::Bool);
    EXPECT_EQ(controller.parameters()[shoot].type, AnimatorController::ParameterType::Trigger);
    for (const char* state : {CopFigure::idleState, CopFigure::shootState, CopFigure::runState})
        EXPECT_NE(controller.stateIndex(state), AnimatorController::none) << state;
    EXPECT_EQ(look.animator->currentState(), CopFigure::idleState);
}

// The gunpoint lies 0.5 along the root's own +z. A yaw of 90 degrees brings it to x = 0.5 and one
// of -90 to x = -0.5, both at height 0.95, and every gun has to fit that one point.
TEST_F(CopFigureTest, BulletsLeaveFromTheMuzzleOfEveryGunWhicheverWayTheCopFaces) {
    sideCamera();
    CopFigure look = CopFigure::build(scene, root);
    ASSERT_EQ(look.gunpoint->parent(), &root);
    EXPECT_EQ(look.gunpoint->localPosition(), glm::vec3(0.0f, 0.95f, 0.5f));
    for (float side : {1.0f, -1.0f}) {
        root.setRotation(yaw(90.0f * side));
        for (SceneObject* gun : look.guns) {
            SCOPED_TRACE(gun->name() + (side > 0 ? " facing +x" : " facing -x"));
            gun->setActive(true);
            // The step comes after the turn and the switch of guns, so the picture shows the
            // figure as it stands now.
            scene.step(0.02f);
            const Pixels shot = frame();
            const glm::vec3 muzzle = look.gunpoint->position();
            const glm::vec2 forward{side, 0.0f};
            // Facing +x, the two samples lie at x = 0.46, which must be inked, and x = 0.56, which
            // must be bare. The barrel's end is thereby held to within a tenth of a unit.
            EXPECT_NE(at(shot, drawing_test::screenOf(glm::vec2(muzzle) - 0.04f * forward)), background)
                << "the barrel reaches the gunpoint";
            EXPECT_EQ(at(shot, drawing_test::screenOf(glm::vec2(muzzle) + 0.06f * forward)), background)
                << "and stops there";
            // Hidden again before the next gun, or a longer barrel would ink the samples of a
            // shorter one.
            gun->setActive(false);
        }
    }
}
