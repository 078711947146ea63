/*
 * Draws a world text and measures it in lit pixel rows while its object is scaled up and back. The
 * text cache's render count before and after shows how many sizes were rendered, and the measured
 * height shows that the text still follows the scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/WorldText.hpp"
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
        int low = shot.height(), high = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.at(x, y) != background) {
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
        // Both end rows count, so rows 10 to 37 give 28. With nothing lit, high is still -1 and
        // the height is 0.
        return high < 0 ? 0 : high - low + 1;
    }

    // Must stay above the text, which is added to this object when the members are initialised in
    // order.
    SceneObject& plate = scene.createObject("reward");
    WorldText& reward = plate.addComponent<WorldText>();
};

}  // namespace

TEST_F(WorldTextTest, APunchOfItsScaleRendersAFewSizesAndStillGrowsSmoothly) {
    const int restingHeight = litHeight();
    // Read after the first measurement, so the rendering of the resting size is not counted
    // against the punch.
    const auto rendered = renderer.textCache().renderCount();
    int tallest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Half a sine wave: scale 1 at frame 0, almost 1.5 at frame 30 and back to 1 at frame 59.
        const float scale = 1.0f + 0.5f * std::sin(std::numbers::pi_v<float> * static_cast<float>(frame) / 59.0f);
        plate.setLocalScale({scale, scale, 1.0f});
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
