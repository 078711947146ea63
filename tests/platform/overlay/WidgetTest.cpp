/*
 * Checks how anchors, pivot, offset, size and scale turn into a rectangle on the screen. The first
 * two tests compute layouts directly, handing each element its parent's layout, so a parent has to
 * be laid out before its child. The last one draws on a landscape screen and compares the stored
 * rectangle with real pixels.
 */
#include <gtest/gtest.h>

#include "platform/overlay/Image.hpp"
#include "platform/overlay/Widget.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;
using drawing_test::at;

namespace {

// Anchors are fractions of the parent and span an area; size is added to that area's size. Equal
// anchors therefore give a fixed size, while spread anchors stretch with the parent and a negative
// size becomes a margin. The pivot says which point of the element is placed at the anchor plus
// the offset.
struct Placement {
    glm::vec2 anchorMin, anchorMax, pivot, offset, size;
};

Widget& place(SceneObject& object, const Placement& p) {
    auto& widget = object.addComponent<Widget>();
    widget.anchorMin = p.anchorMin;
    widget.anchorMax = p.anchorMax;
    widget.pivot = p.pivot;
    widget.offset = p.offset;
    widget.size = p.size;
    return widget;
}

// A money label in the top-left corner, a popup in the middle, a bar along the bottom edge and a
// darkening layer over everything, laid out on a portrait and a landscape screen.
TEST(Widget, ElementsKeepTheirPlaceWhateverTheScreensShape) {
    // The top-left corner hangs at (20, 960 - 20) = (20, 940) on the portrait screen. Being 50
    // high, the label starts at y 890.
    const Placement money{{0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 50}};
    const Placement popup{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}};
    // As wide as the parent less 40: 540 - 40 = 500, centred, which leaves 20 on either side.
    const Placement bottomBar{{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 30}};
    const Placement darkening{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    struct Case {
        glm::vec2 screen;
        Rect money, popup, bottomBar, darkening;
    };
    const Case cases[] = {
        {{540, 960}, {20, 890, 200, 50}, {70, 330, 400, 300}, {20, 10, 500, 30}, {0, 0, 540, 960}},
        {{960, 540}, {20, 470, 200, 50}, {280, 120, 400, 300}, {20, 10, 920, 30}, {0, 0, 960, 540}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.x);
        Scene scene;
        SceneObject& root = scene.createObject("root");
        // The screen itself serves as the parent layout; the root object has no widget of its own.
        const Widget::Layout screen{{0, 0}, {1, 1}, c.screen};
        const std::pair<const Placement*, Rect> expected[] = {
            {&money, c.money}, {&popup, c.popup}, {&bottomBar, c.bottomBar}, {&darkening, c.darkening}};
        for (const auto& [placement, rect] : expected) {
            SceneObject& object = scene.createObject("element", &root);
            place(object, *placement);
            EXPECT_EQ(Widget::layoutIn(object, screen).rect(), rect);
        }
    }
}

TEST(Widget, ScaleGrowsAnElementAndItsChildrenAboutItsPivot) {
    Scene scene;
    SceneObject& button = scene.createObject("level up");
    place(button, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}});
    SceneObject& label = scene.createObject("label", &button);
    // The label fills the button less 10, so it is 90 wide before scaling and 90 * 1.2 = 108
    // after.
    place(label, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}});
    const Widget::Layout screen{{0, 0}, {1, 1}, {540, 960}};
    button.setLocalScale({1.2f, 1.2f, 1.0f});  // a pulse
    const Widget::Layout buttonLayout = Widget::layoutIn(button, screen);
    EXPECT_EQ(buttonLayout.rect().center(), glm::vec2(270, 480)) << "grows about its centre";
    // Compared with a tolerance because 1.2 has no exact float value.
    EXPECT_NEAR(buttonLayout.rect().width, 120.0f, 1e-4f);
    // The label has no scale of its own. It grows only because it is laid out in the button's
    // layout and not in the screen's.
    const Rect labelRect = Widget::layoutIn(label, buttonLayout).rect();
    EXPECT_NEAR(labelRect.width, 108.0f, 1e-4f) << "the inset of 5 pixels grows too";
    EXPECT_NEAR(labelRect.center().x, 270.0f, 1e-4f);
}

class LandscapeWidgetTest : public drawing_test::DrawingTest {
protected:
    LandscapeWidgetTest() : DrawingTest({960, 540}) {}
};

}  // namespace

TEST_F(LandscapeWidgetTest, ScreenRectAndDrawingUseTheScreensSize) {
    SceneObject& root = overlayRoot();
    SceneObject& corner = scene.createObject("money", &root);
    // place() returns the widget, which leads back to its object for adding the image.
    place(corner, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}}).object().addComponent<Image>().color = Color::red();
    const Pixels shot = frame();
    // The top-right corner sits at (960 - 10, 540 - 10) = (950, 530), so the element starts at
    // (850, 480). The last point checked below lies in the margin of 10 pixels.
    EXPECT_EQ(corner.getComponent<Widget>()->screenRect(), (Rect{850, 480, 100, 50}));
    EXPECT_EQ(at(shot, {900.0f, 500.0f}), Color::red());
    EXPECT_EQ(at(shot, {955.0f, 535.0f}), background);
}
