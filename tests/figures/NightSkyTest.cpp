#include <gtest/gtest.h>

#include "figures/NightSky.hpp"
#include "platform/drawing/RectShape.hpp"
#include "support/FigureFixture.hpp"

using namespace engine;

namespace {

class NightSkyArtTest : public drawing_test::DrawingTest {};

}  // namespace

TEST_F(NightSkyArtTest, TheMoonAndStarsStayPutWhileTheBuildingScrollsAndStayBehindIt) {
    Camera& camera = sideCamera();
    camera.orthographicSize = 8.0f;
    game::NightSky::build(scene, camera.object());
    SceneObject& building = scene.createObject("wall");
    auto& wall = building.addComponent<RectShape>();
    wall.size = {9.0f, 2.0f};
    wall.color = Color::fromBytes(128, 128, 128);
    wall.sortingOrder = -20;  // the lowest the building draws at

    const Pixels low = frame();
    EXPECT_EQ(drawing_test::at(low, camera.worldToScreen({0.0f, 0.0f, 0.0f})), Color::fromBytes(128, 128, 128))
        << "behind the building";
    camera.object().setPosition(camera.object().position() + glm::vec3(0.0f, 12.5f, 0.0f));
    const Pixels high = frame();
    // The lower middle of the screen held the building at first; the rest of the sky is the same.
    int changed = 0, sky = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < low.width(); ++x) {
            if (low.at(x, y) != background) ++sky;
            if (low.at(x, y) != high.at(x, y)) ++changed;
        }
    EXPECT_GT(sky, 800) << "the moon and some stars are in the top of the screen";
    EXPECT_EQ(changed, 0);
}
