/*
 * Checks the zombie figure as it is built, kind by kind, before any fight or death. The tests
 * cover the parts and animation states that game code relies on, the path of the reward text, and
 * the standing silhouette as rendered. A helper places each zombie at the same spot and facing, so
 * measurements and pictures can be compared between kinds. Every loop destroys its zombie before
 * the next is made, which keeps a single figure in the scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "figures/ZombieFigure.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorController.hpp"
#include "platform/drawing/ParticleBurst.hpp"
#include "platform/drawing/WorldText.hpp"
#include "support/FigureFixture.hpp"

using namespace engine;
using game::ZombieFigure;
using game::ZombieKind;

namespace {

class ZombieFigureTest : public drawing_test::DrawingTest {
protected:
    // Returns the root, which the caller must destroy, and copies the figure's part pointers out
    // only when asked. Those pointers are of no use once the root is gone.
    SceneObject& zombie(ZombieKind kind, ZombieFigure* look = nullptr) {
        SceneObject& root = scene.createObject("Zombie");
        root.setPosition({0.0f, -2.0f, 0.0f});
        root.setRotation(figure_test::yaw(-90.0f));  // walking toward a cop on the left
        const ZombieFigure built = ZombieFigure::build(scene, root, kind);
        if (look) *look = built;
        return root;
    }
};

// Casts the numbers from 0 to the kind count, so a new kind joins these tests as long as the
// values stay consecutive from zero.
std::vector<ZombieKind> everyKind() {
    std::vector<ZombieKind> kinds;
    for (int i = 0; i < game::zombieKindCount; ++i) kinds.push_back(static_cast<ZombieKind>(i));
    return kinds;
}

}  // namespace

TEST_F(ZombieFigureTest, EveryKindCarriesWhatTheZombieDrives) {
    for (ZombieKind kind : everyKind()) {
        SCOPED_TRACE(static_cast<int>(kind));
        ZombieFigure look;
        SceneObject& root = zombie(kind, &look);
        EXPECT_EQ(root.tag(), "Zombie");
        EXPECT_EQ(look.figure, root.findChild("Figure"));
        ASSERT_EQ(look.animator, root.getComponent<Animator>());
        const AnimatorController& controller = look.animator->controller();
        for (const char* flag : {"Dead", "Melee"}) {
            const int index = controller.parameterIndex(flag);
            // Asserted rather than expected, because the next line uses the index to read the
            // parameter list.
            ASSERT_NE(index, AnimatorController::none) << flag;
            EXPECT_EQ(controller.parameters()[index].type, AnimatorController::ParameterType::Bool);
        }
        EXPECT_EQ(look.animator->currentState(), ZombieFigure::walkState);
        const int death = controller.stateIndex(look.deathStateName);
        ASSERT_NE(death, AnimatorController::none);
        EXPECT_FALSE(controller.states()[death].clip.looping) << "its end is the zombie's OnDied";
        EXPECT_GE(controller.states()[death].clip.length, 0.8f);
        EXPECT_LE(controller.states()[death].clip.length, 1.0f);
        // The fight has no set length, so its clip must repeat, unlike the death clip, whose end
        // is an event.
        EXPECT_TRUE(controller.states()[controller.stateIndex(ZombieFigure::meleeState)].clip.looping);

        ASSERT_NE(look.blood, nullptr);
        EXPECT_TRUE(look.blood->object().isDescendantOf(root));
        EXPECT_FALSE(look.blood->object().isDescendantOf(*look.figure)) << "blood flies in the world";
        ASSERT_NE(look.rewardText, nullptr);
        EXPECT_FALSE(look.rewardText->object().activeSelf());
        EXPECT_EQ(look.rewardText->text, "$ 12");
        EXPECT_FALSE(look.rewardText->object().isDescendantOf(*look.figure)) << "a mirrored text reads backwards";
        // The text's own height is in local units; times the world scale it must come to about
        // 0.35.
        EXPECT_NEAR(look.rewardText->height * look.rewardText->object().lossyScale().y, 0.35f, 0.01f);
        scene.destroyImmediate(root);
    }
}

TEST_F(ZombieFigureTest, TheRewardRisesFifteenOfItsUnitsFromHeadHeightToJustUnderTheCeiling) {
    for (ZombieKind kind : everyKind()) {
        SCOPED_TRACE(static_cast<int>(kind));
        ZombieFigure look;
        SceneObject& root = zombie(kind, &look);
        SceneObject& text = look.rewardText->object();
        // Heights are taken relative to the root, which stands at y = -2, so they read as heights
        // above the floor.
        const float start = text.position().y - root.position().y;
        // The move is 15 in the text's local units. Its parents' scale turns that into a much
        // shorter rise in the world, which is why the limits below are in world units.
        text.setLocalPosition(text.localPosition() + glm::vec3(0.0f, 15.0f, 0.0f));  // how a kill floats it
        // Half the text height, 0.175, is added to get the upper edge, the part that would reach
        // the next floor first.
        const float top = text.position().y - root.position().y + 0.5f * 0.35f;
        EXPECT_GT(start, 1.3f) << "it starts above the chest";
        EXPECT_GT(top - start, 0.5f) << "and visibly rises";
        EXPECT_LE(top, 2.3f) << "but not into the floor above";
        scene.destroyImmediate(root);
    }
}

TEST_F(ZombieFigureTest, EveryKindStandsOnItsFeetAboutAsTallAsACopAndLooksItsOwn) {
    sideCamera();
    std::vector<Pixels> pictures;
    for (ZombieKind kind : everyKind()) {
        SCOPED_TRACE(static_cast<int>(kind));
        SceneObject& root = zombie(kind);
        // One short step lets the animator pose the figure before the picture is taken.
        scene.step(0.02f);
        pictures.push_back(frame());
        const figure_test::WorldBox box = figure_test::litBox(pictures.back(), background);
        ASSERT_FALSE(box.empty);
        EXPECT_NEAR(box.low.y, -2.0f, 0.03f) << "the feet are on the floor";
        EXPECT_GE(box.height(), 1.5f);
        EXPECT_LE(box.height(), 1.95f);
        EXPECT_LT(box.low.x, -0.4f) << "it reaches out on the side it walks to";
        scene.destroyImmediate(root);
    }
    // Compares each pair of kinds once. The pictures can be set against each other pixel by pixel
    // because position, facing, camera and time step were the same for all.
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_GT(figure_test::differingPixels(pictures[a], pictures[b]), 3000)
                << "kinds " << a << " and " << b << " look alike";
}
