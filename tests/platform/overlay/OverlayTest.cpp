/*
 * Draws overlapping coloured panels and reads which colour wins at chosen points. Overlays are
 * ordered by their sorting order, siblings by their place in the parent, and a child comes after
 * its parent. Hiding an object takes its whole subtree away, while disabling an image removes only
 * that image.
 */
#include <gtest/gtest.h>

#include "platform/overlay/Image.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;
using drawing_test::at;

namespace {

class OverlayTest : public drawing_test::DrawingTest {
protected:
    SceneObject& panel(SceneObject& parent, const char* name, Rect rect, Color color) {
        SceneObject& object = element(parent, name, rect);
        object.addComponent<Image>().color = color;
        return object;
    }
    SceneObject& root = overlayRoot();
};

}  // namespace

TEST_F(OverlayTest, LaterSiblingsAndChildrenAreDrawnOnTop) {
    // The back panel spans 100 to 300 and the front one 200 to 400, so (250, 250) lies in both.
    // The child's rectangle is relative to its parent and lands at 150 to 170.
    SceneObject& back = panel(root, "back", {100, 100, 200, 200}, Color::red());
    panel(root, "front", {200, 200, 200, 200}, Color::blue());
    panel(back, "child of back", {50, 50, 20, 20}, Color::green());
    Pixels shot = frame();
    EXPECT_EQ(at(shot, {250, 250}), Color::blue()) << "the later sibling covers the earlier";
    EXPECT_EQ(at(shot, {160, 160}), Color::green()) << "a child covers its parent";
    EXPECT_EQ(at(shot, {120, 120}), Color::red());

    back.setAsLastSibling();  // how a tutorial brings a button above the darkening layer
    shot = frame();
    EXPECT_EQ(at(shot, {250, 250}), Color::red());
    // This point is outside the back panel: reordering changes who wins in the overlap and leaves
    // the rest of the front panel visible.
    EXPECT_EQ(at(shot, {350, 350}), Color::blue());
}

TEST_F(OverlayTest, InactiveElementsAndTheirChildrenAreNotDrawn) {
    SceneObject& popup = panel(root, "popup", {100, 100, 200, 200}, Color::red());
    panel(popup, "close button", {10, 10, 40, 40}, Color::green());
    // Only the popup is switched off. The close button, at 110 to 150 on the screen, keeps its own
    // flag and disappears through its parent.
    popup.setActive(false);
    Pixels shot = frame();
    EXPECT_EQ(at(shot, {200, 200}), background);
    EXPECT_EQ(at(shot, {130, 130}), background);

    popup.setActive(true);
    popup.getComponent<Image>()->setEnabled(false);
    shot = frame();
    EXPECT_EQ(at(shot, {200, 200}), background) << "a disabled image is not drawn";
    EXPECT_EQ(at(shot, {130, 130}), Color::green()) << "but its children are";

    root.setActive(false);
    EXPECT_EQ(at(frame(), {130, 130}), background) << "nor anything of a hidden overlay";
}

TEST_F(OverlayTest, HigherSortingOrderOverlaysDrawOnTop) {
    panel(root, "hud", {0, 0, 540, 960}, Color::red());
    SceneObject& adRoot = overlayRoot();
    // Both orders are set after the overlays exist, and the root's after all panels are built, so
    // they have to count at drawing time and not at creation.
    adRoot.getComponent<Overlay>()->sortingOrder = 10;
    panel(adRoot, "house ad", {100, 100, 100, 100}, Color::blue());
    root.getComponent<Overlay>()->sortingOrder = 1;
    const Pixels shot = frame();
    EXPECT_EQ(at(shot, {150, 150}), Color::blue());
    EXPECT_EQ(at(shot, {300, 300}), Color::red());
}
