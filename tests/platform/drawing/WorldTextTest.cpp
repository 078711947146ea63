/*
 * Measures text by the pixels it lights up in a rendered frame. Text is rendered at a few fixed
 * sizes and scaled to the wanted height while drawing, so the tests check both sides of that
 * bargain: few renders while the scale changes, and letters that keep their height and thin
 * strokes. The last test tells a shadow from its text by colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/drawing/WorldText.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;

namespace {

class WorldTextTest : public drawing_test::DrawingTest {
protected:
    WorldTextTest() {
        sideCamera();
        reward.text = "+$ 25";
        reward.height = 0.3f;  // 28.8 pixels
        reward.color = Color::yellow();
    }

    // Height in pixels of what the frame shows.
    int litHeight() {
        const Pixels shot = frame();
        // Starts inside out, so that a frame without any text leaves high at -1 and the result is
        // 0.
        int low = shot.height(), high = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.at(x, y) != background) {
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
        return high < 0 ? 0 : high - low + 1;
    }

    SceneObject& plate = scene.createObject("reward");
    WorldText& reward = plate.addComponent<WorldText>();
};

}  // namespace

TEST_F(WorldTextTest, APunchOfItsScaleRendersAFewSizesAndStillGrowsSmoothly) {
    const int restingHeight = litHeight();
    // Counted after the resting frame, so the size rendered for it is not charged to the
    // animation.
    const auto rendered = renderer.textCache().renderCount();
    int tallest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Half a sine wave: the scale rises from 1 to about 1.5 at frame 30 and returns to 1 at
        // frame 59. The text passes through heights from 28.8 to 43.2 pixels on the way.
        const float scale = 1.0f + 0.5f * std::sin(std::numbers::pi_v<float> * static_cast<float>(frame) / 59.0f);
        plate.setLocalScale({scale, scale, 1.0f});
        // Only the peak is measured; the other frames just need to be drawn for the cache to see
        // their sizes.
        if (frame == 30) {
            tallest = litHeight();
        } else {
            renderer.draw(scene);
        }
    }
    EXPECT_LE(renderer.textCache().renderCount() - rendered, 5u) << "a few fixed sizes, not one per pixel";
    EXPECT_NEAR(static_cast<float>(tallest), 1.5f * static_cast<float>(restingHeight), 2.0f)
        << "the drawing scale makes up the difference";
}

TEST_F(WorldTextTest, TextDrawnSmallerThanItRendersKeepsItsThinStrokes) {
    // Sizes come in steps and the drawing scales the rest: at these heights the line is drawn a
    // little smaller than rendered, which must not lose the foot of an L.
    reward.text = "L";
    reward.color = Color::white();
    // At 96 pixels per unit these are lines of about 12.5, 13.8, 15.4, 18.2 and 20.2 pixels.
    for (float height : {0.13f, 0.144f, 0.16f, 0.19f, 0.21f}) {
        SCOPED_TRACE(height);
        reward.height = height;
        const Pixels shot = frame();
        // A faint pixel at the edge of a stroke does not count as ink, so a foot that has almost
        // faded away counts as lost.
        const auto inked = [&](int x, int y) { return shot.at(x, y).r > background.r + 0.25f; };
        const auto widestRun = [&](int y) {
            int widest = 0;
            // The run grows by one on ink and falls back to 0 on a gap: ink, ink, gap, ink gives
            // 1, 2, 0, 1, so the widest is 2.
            for (int x = 0, run = 0; x < shot.width(); ++x) widest = std::max(widest, run = inked(x, y) ? run + 1 : 0);
            return widest;
        };
        int lowest = shot.height() - 1;  // rows count down from the top
        while (lowest > 0 && widestRun(lowest) == 0) --lowest;
        // Scaling can spread the foot over neighbouring rows and leave the lowest one weak, so the
        // best of three counts.
        const int foot = std::max({widestRun(lowest), widestRun(lowest - 1), widestRun(lowest - 2)});
        // Six rows up is above the foot, where only the upright stroke is left. If the foot were
        // lost, both widths would be about the same.
        const int stem = widestRun(lowest - 6);
        EXPECT_GE(foot, 2 * stem) << "foot " << foot << " px, stem " << stem << " px";
    }
}

TEST_F(WorldTextTest, AShadowIsTheSameTextShiftedAndDrawnBehindIt) {
    reward.text = "I";
    reward.color = Color::white();
    const auto columnsInked = [&](const Pixels& shot, auto&& test) {
        int first = shot.width(), last = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (test(shot.at(x, y))) first = std::min(first, x), last = std::max(last, x);
        return std::pair{first, last};
    };
    // Green tells the two apart: white has it, while the red shadow has none.
    const auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f; };
    const auto [plainFirst, plainLast] = columnsInked(frame(), white);
    // With no white pixel found, first would be the picture's width and last -1.
    ASSERT_GE(plainLast, plainFirst);

    reward.shadow = WorldText::Shadow{Color::red(), {0.1f, -0.1f}};  // 9.6 pixels right and down
    const Pixels shot = frame();
    const auto [whiteFirst, whiteLast] = columnsInked(shot, white);
    EXPECT_EQ(whiteFirst, plainFirst) << "the text stays where it was";
    EXPECT_EQ(whiteLast, plainLast);
    const auto [redFirst, redLast] = columnsInked(shot, [](Color c) { return c.r > 0.8f && c.g < 0.2f; });
    // The shift of 9.6 pixels is rounded to 10, and the tolerance allows for soft edges.
    EXPECT_NEAR(redLast, plainLast + 10, 2) << "the shadow sticks out on the right";
    EXPECT_GT(redFirst, plainFirst) << "and is covered by the text on its left";
}
