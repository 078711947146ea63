/*
 * Builds the picture of a locked floor and checks it through the part pointers that the build call
 * returns. The label test reads texts and positions directly for several row counts. The button
 * test switches the two looks of the unlock button by hand, renders a frame for each, and compares
 * colours at the same two screen points. Both build under an object named LockedRoom, but the
 * label test makes its own for each row count.
 */
#include <gtest/gtest.h>

#include "figures/LockedFloorFigure.hpp"
#include "platform/drawing/WorldText.hpp"
#include "support/FigureFixture.hpp"

using namespace engine;
using drawing_test::at;
using game::LockedFloorFigure;

namespace {

class LockedFloorFigureTest : public drawing_test::DrawingTest {
protected:
    SceneObject& root = scene.createObject("LockedRoom");
};

}  // namespace

TEST_F(LockedFloorFigureTest, OneRowOfLabelsPerComingFloorNextOneFirst) {
    for (int rows : {1, 3, 5}) {
        SCOPED_TRACE(rows);
        // A fresh parent for each row count, destroyed at the end of the pass, so no labels from
        // the last count remain in the scene.
        SceneObject& locked = scene.createObject("LockedRoom");
        const LockedFloorFigure look = LockedFloorFigure::build(scene, locked, rows);
        ASSERT_EQ(look.floorTexts.size(), static_cast<std::size_t>(rows));
        ASSERT_EQ(look.levelTexts.size(), look.floorTexts.size());
        ASSERT_EQ(look.priceTexts.size(), look.floorTexts.size());
        EXPECT_EQ(look.floorTexts[0]->text, "Floor 2");
        EXPECT_EQ(look.levelTexts[0]->text, "Level 5");
        EXPECT_EQ(look.priceTexts[0]->text, "$ 600");
        for (int i = 1; i < rows; ++i) {
            EXPECT_LT(look.floorTexts[i]->object().position().y, look.floorTexts[i - 1]->object().position().y);
            // The gap between neighbouring rows must exceed the text height, or the lines would
            // touch.
            EXPECT_GT(look.floorTexts[i - 1]->object().position().y - look.floorTexts[i]->object().position().y,
                      look.floorTexts[i]->height)
                << "rows do not overlap";
            EXPECT_GT(look.floorTexts[i]->object().position().y, 0.3f) << "above the barrier tape";
        }
        scene.destroyImmediate(locked);
    }
}

TEST_F(LockedFloorFigureTest, TheUnlockButtonHasALitLookAndADimLookOneShownAtATime) {
    const LockedFloorFigure look = LockedFloorFigure::build(scene, root);
    ASSERT_NE(look.unlockButton, nullptr);
    for (SceneObject* part : {look.available, look.unavailable}) EXPECT_TRUE(part->isDescendantOf(*look.unlockButton));
    // Two flags that differ mean that exactly one look is active straight after the build.
    EXPECT_NE(look.available->activeSelf(), look.unavailable->activeSelf());
    EXPECT_FALSE(look.trainingHand->activeSelf());
    EXPECT_FALSE(look.trainingOverlay->activeSelf());

    Camera& camera = sideCamera({0.0f, 1.25f, 0.0f});
    camera.orthographicSize = 8.0f;  // the whole room, as in the game
    // Both points are worked out once, before the looks are switched. The camera does not move, so
    // the lit and the dim frame are read at the same pixels.
    const glm::vec2 button = camera.worldToScreen(look.unlockButton->position() + glm::vec3(0.6f, 0.0f, 0.0f));
    const glm::vec2 room = camera.worldToScreen({-1.0f, 0.45f, 0.0f});
    look.available->setActive(true);
    look.unavailable->setActive(false);
    const Pixels lit = frame();
    look.available->setActive(false);
    look.unavailable->setActive(true);
    const Pixels dim = frame();
    EXPECT_GT(at(lit, button).g, at(lit, button).r + 0.2f) << "green when the floor can be bought";
    EXPECT_NEAR(at(dim, button).g, at(dim, button).r, 0.05f) << "grey when it cannot";
    // Red plus green serves as the measure of brightness for the room.
    EXPECT_GT(at(lit, room).r + at(lit, room).g, at(dim, room).r + at(dim, room).g) << "and the room goes dark";
}
