#include <gtest/gtest.h>

#include "figures/FigureFacing.hpp"
#include "figures/FigureLimb.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "support/FigureFixture.hpp"

using namespace engine;
using figure_test::yaw;

namespace {

// Two actors mirror each other about x = 0, each with one arm (a long sleeve and a hand) raised
// forward; the one on the left faces +x, the one on the right -x.
class FigureLimbTest : public drawing_test::DrawingTest {
protected:
    struct Actor {
        game::FigureFacing* facing;
        game::FigureLimb arm;
    };

    Actor actor(float x, float yawDegrees) {
        SceneObject& root = scene.createObject("actor");
        root.setPosition({x, -1.0f, 0.0f});
        root.setRotation(yaw(yawDegrees));
        SceneObject& figure = scene.createObject("Figure", &root);
        auto& facing = figure.addComponent<game::FigureFacing>();
        SceneObject& sleeve = scene.createObject("sleeve", &figure);
        auto& rect = sleeve.addComponent<RectShape>();
        rect.size = {0.2f, 1.0f};
        rect.color = Color::red();
        SceneObject& hand = scene.createObject("hand", &figure);
        hand.addComponent<CircleShape>().radius = 0.15f;
        game::FigureLimb arm({0.1f, 2.0f});
        arm.add(sleeve, {0.0f, -0.5f}).add(hand, {0.05f, -1.0f});
        return {&facing, arm};
    }
};

}  // namespace

TEST_F(FigureLimbTest, AMirroredFigurePosesItsLimbsAsTheMirrorImage) {
    sideCamera();
    Actor left = actor(-1.2f, 90.0f);
    Actor right = actor(1.2f, -90.0f);
    for (float degrees : {30.0f, 75.0f, 130.0f, -20.0f}) {
        SCOPED_TRACE(degrees);
        scene.step(0.02f);
        left.arm.pose(glm::radians(degrees), left.facing->facing());
        right.arm.pose(glm::radians(degrees), right.facing->facing());
        const Pixels shot = frame();
        // Edges may round a pixel apart on the two sides; anything more is a limb posed wrong.
        const auto mirrored = [&](int x, int y, Color colour) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (shot.at(shot.width() - 1 - x + dx, y + dy).isNear(colour, 6.0f / 255.0f)) return true;
            return false;
        };
        int inked = 0, unmatched = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width() / 2; ++x) {
                const Color here = shot.at(x, y);
                if (here == background) continue;
                ++inked;
                if (!mirrored(x, y, here)) ++unmatched;
            }
        ASSERT_GT(inked, 500);
        EXPECT_LT(unmatched, 10);
    }
}
