/*
 * Builds small scenes of coloured squares and checks which of them ends up visible, then checks
 * the picture written to disk. Most tests go through the fixture's frame, while the screenshot
 * tests call the renderer's draw themselves, because a screenshot saves what was drawn last.
 * Within a test the shapes share one scene, so a test that draws several cases removes its objects
 * between them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/overlay/Image.hpp"
#include "support/DrawingFixture.hpp"
#include "support/TempDir.hpp"

using namespace engine;
using drawing_test::at;
using drawing_test::screenCenter;

namespace {

class RendererTest : public drawing_test::DrawingTest {
protected:
    RectShape& square(const char* name, Color color, glm::vec3 position, int sortingOrder = 0) {
        SceneObject& object = scene.createObject(name);
        object.setPosition(position);
        auto& shape = object.addComponent<RectShape>();
        shape.color = color;
        shape.sortingOrder = sortingOrder;
        return shape;
    }
};

}  // namespace

TEST_F(RendererTest, OverlapIsDecidedBySortingOrderThenByNearness) {
    sideCamera();
    struct Case {
        const char* name;
        float redZ, blueZ;
        int redOrder, blueOrder;
        Color onTop;
    };
    // The camera looks toward +Z, so the smaller z is the nearer. Blue is made after red in each
    // round, which is what the last case depends on.
    const Case cases[] = {
        {"same order: the nearer on top", 1.0f, 2.0f, 0, 0, Color::red()},
        {"same order, other way round", 2.0f, 1.0f, 0, 0, Color::blue()},
        {"a higher order beats nearness", 1.0f, 2.0f, 0, 1, Color::blue()},
        {"same place and order: the later made on top", 0.0f, 0.0f, 0, 0, Color::blue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectShape& red = square("red", Color::red(), {0.0f, 0.0f, c.redZ}, c.redOrder);
        RectShape& blue = square("blue", Color::blue(), {0.2f, 0.0f, c.blueZ}, c.blueOrder);
        const Pixels shot = frame();
        // Red covers 48 pixels either side of the centre. Blue is 0.2 units, 19.2 pixels, to the
        // right and covers -28.8 to 67.2, so +30 lies in both squares and -30 in red alone.
        EXPECT_EQ(at(shot, screenCenter + glm::vec2(30.0f, 0.0f)), c.onTop);
        EXPECT_EQ(at(shot, screenCenter - glm::vec2(30.0f, 0.0f)), Color::red()) << "only the overlap is covered";
        // Squares left behind would take part in the overlap of the next case.
        scene.destroyImmediate(red.object());
        scene.destroyImmediate(blue.object());
    }
}

TEST_F(RendererTest, InactiveOrDisabledShapesAreNotDrawn) {
    sideCamera();
    SceneObject& building = scene.createObject("building");
    SceneObject& floor = scene.createObject("floor", &building);
    auto& slab = floor.addComponent<RectShape>();
    slab.color = Color::green();
    EXPECT_EQ(at(frame(), screenCenter), Color::green());
    building.setActive(false);
    EXPECT_EQ(at(frame(), screenCenter), background) << "a hidden parent hides the floor";
    building.setActive(true);
    slab.setEnabled(false);
    EXPECT_EQ(at(frame(), screenCenter), background);
    // Switched on again first, so that the empty picture after this comes from the destruction and
    // not from the disabled shape.
    slab.setEnabled(true);
    scene.destroyImmediate(building);
    EXPECT_EQ(at(frame(), screenCenter), background);
}

TEST_F(RendererTest, OverlayIsDrawnOverTheWorld) {
    sideCamera();
    square("wall", Color::red(), {0.0f, 0.0f, 0.0f}).object().setLocalScale({10.0f, 10.0f, 1.0f});
    // The panel spans x 200 to 340 and y 400 to 560, so the screen centre is in its middle, while
    // the sample at x = 100 is beside it and still shows the wall.
    SceneObject& panel = element(overlayRoot(), "panel", {200.0f, 400.0f, 140.0f, 160.0f});
    panel.addComponent<Image>().color = Color::white();
    const Pixels shot = frame();
    EXPECT_EQ(at(shot, screenCenter), Color::white());
    EXPECT_EQ(at(shot, {100.0f, 480.0f}), Color::red());
}

TEST_F(RendererTest, ScreenshotIsAPngOfTheLastFrameAtTheLayoutSize) {
    sideCamera();
    // Off centre on both axes, at pixel (78, 768), so a picture mirrored or upside down would miss
    // it.
    square("mark", Color::red(), {-2.0f, 3.0f, 0.0f});
    renderer.draw(scene);
    const test::TempDir folder;
    const std::filesystem::path path = folder / "shot.png";
    ASSERT_TRUE(renderer.screenshot(path.string()));
    const std::optional<Pixels> read = Pixels::loadPng(path.string());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width(), 540);
    EXPECT_EQ(read->height(), 960);
    EXPECT_EQ(at(*read, screenCenter + 96.0f * glm::vec2(-2.0f, 3.0f)), Color::red());
    EXPECT_EQ(at(*read, screenCenter), background);
}

TEST_F(RendererTest, ScreenshotToABadPathFailsWithAClearError) {
    renderer.draw(scene);
    // Has to exist before the screenshot is tried, to catch the error logged during that call. The
    // failure is reported twice, by the false result and by a message with the path.
    engine::LogRecorder logged;
    EXPECT_FALSE(renderer.screenshot("/no/such/folder/shot.png"));
    EXPECT_TRUE(logged.contains(Log::Level::Error, "/no/such/folder/shot.png"));
}
