/*
 * Draws one bar through the overlay and reads single pixels back to check how fill, rounded
 * corners and tint reach the screen. Each test sets the bar's fields, draws a frame and compares
 * points near an expected edge. The bar spans x 100 to 300 and y 100 to 200, and the coordinates
 * below follow from that.
 */
#include <gtest/gtest.h>

#include "platform/overlay/Image.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;
using drawing_test::at;

namespace {

class ImageTest : public drawing_test::DrawingTest {
protected:
    // A 200 x 100 bar with its lower-left corner at (100, 100).
    Image& bar = element(overlayRoot(), "bar", {100, 100, 200, 100}).addComponent<Image>();
};

}  // namespace

TEST_F(ImageTest, FillShowsTheGivenPartFromTheLeftOrFromTheBottom) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        float amount;
        glm::vec2 lastFilled, firstEmpty;  // screen points
    };
    // The points lie half a unit to each side of the edge. A quarter of 200 is 50, so the edge is
    // at x = 150, between 149.5 and 150.5; 0.99 gives 198 and an edge at 298.
    const Case cases[] = {
        {"a quarter from the left", Image::FillMethod::Horizontal, 0.25f, {149.5f, 150}, {150.5f, 150}},
        {"almost full", Image::FillMethod::Horizontal, 0.99f, {297.5f, 150}, {298.5f, 150}},
        {"half from the bottom", Image::FillMethod::Vertical, 0.5f, {200, 149.5f}, {200, 150.5f}},
        {"beyond full counts as full", Image::FillMethod::Horizontal, 1.5f, {299.5f, 150}, {300.5f, 150}},
        {"no fill method: whole", Image::FillMethod::None, 0.1f, {299.5f, 199.5f}, {300.5f, 150}},
    };
    bar.color = Color::green();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.fillMethod = c.method;
        bar.fillAmount = c.amount;
        const Pixels shot = frame();
        EXPECT_EQ(at(shot, c.lastFilled), Color::green());
        EXPECT_EQ(at(shot, c.firstEmpty), background);
        EXPECT_EQ(at(shot, {100.5f, 100.5f}), Color::green()) << "the fill starts at the lower-left corner";
    }
}

TEST_F(ImageTest, EmptyFillShowsNothing) {
    bar.fillMethod = Image::FillMethod::Horizontal;
    // Zero and a negative amount both leave even the first column unpainted.
    for (float amount : {0.0f, -0.5f}) {
        bar.fillAmount = amount;
        EXPECT_EQ(at(frame(), {100.5f, 150}), background) << amount;
    }
}

TEST_F(ImageTest, ARoundedBarKeepsItsRoundedEndWhenPartlyFilled) {
    bar.cornerRadius = 40.0f;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.5f;
    bar.color = Color::white();
    const Pixels shot = frame();
    // About 55 from the corner circle's centre at (140, 140), beyond the radius of 40. The point
    // (199, 101) would be lost the same way if the filled half were rounded by itself.
    EXPECT_EQ(at(shot, {101, 101}), background) << "the rounded corner is cut away";
    EXPECT_EQ(at(shot, {199, 101}), Color::white()) << "the cut end is straight";
    EXPECT_EQ(at(shot, {201, 150}), background);
}

TEST_F(ImageTest, TintIsTheColour) {
    bar.color = Color{1.0f, 0.5f, 0.0f, 1.0f};
    EXPECT_TRUE(at(frame(), {200, 150}).isNear(bar.color));
    bar.color = Color::white().withAlpha(0.5f);
    // At half alpha each channel lands midway between white and the background, while the result
    // is opaque.
    const Color blended = at(frame(), {200, 150});
    EXPECT_TRUE(
        blended.isNear(Color{(1.0f + background.r) / 2, (1.0f + background.g) / 2, (1.0f + background.b) / 2, 1.0f}))
        << "half see-through over the background";
}
