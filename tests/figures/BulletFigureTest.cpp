/*
 * Flies one bullet across the side camera's view and measures the box of everything drawn, so the
 * streak's reach ahead, length and thickness are all checked from pixels.
 */
#include <gtest/gtest.h>

#include "figures/BulletFigure.hpp"
#include "platform/drawing/Trail.hpp"
#include "support/FigureFixture.hpp"

using namespace engine;
using game::BulletFigure;

namespace {

class BulletFigureTest : public drawing_test::DrawingTest {};

}  // namespace

TEST_F(BulletFigureTest, AFlyingBulletDrawsAShortStreakBehindIt) {
    sideCamera();
    SceneObject& bullet = scene.createObject("Bullet");
    const BulletFigure look = BulletFigure::build(scene, bullet);
    ASSERT_EQ(look.trail, bullet.getComponent<Trail>()) << "the streak follows the bullet itself";
    ASSERT_TRUE(look.slug->isDescendantOf(bullet));
    // Across a floor in a tenth of a second, as the floor's bullets fly.
    constexpr float speed = 50.0f, frameTime = 1.0f / 60.0f;
    // Each frame covers 50 / 60, about 0.83, so the five places run from -2.5 to about 0.83.
    float x = -2.5f;
    for (int i = 0; i < 5; ++i) {
        bullet.setPosition({x, 0.0f, 0.0f});
        scene.step(frameTime);
        x += speed * frameTime;
    }
    // The loop leaves x one step past the last place drawn. The whole flight is about 3.33 long,
    // so the limit of 3.0 below fails a streak that reaches back to its start.
    x -= speed * frameTime;
    const figure_test::WorldBox drawn = figure_test::litBox(frame(), background);
    ASSERT_FALSE(drawn.empty);
    EXPECT_LT(drawn.high.x, x + 0.15f) << "nothing ahead of the slug";
    EXPECT_GT(x - drawn.low.x, 0.8f) << "a streak behind it";
    EXPECT_LT(x - drawn.low.x, 3.0f) << "short: not the whole way back to the gun";
    EXPECT_LT(drawn.height(), 0.25f);
}
