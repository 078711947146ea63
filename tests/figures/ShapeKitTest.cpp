/*
 * Draws small figures with the shape kit and checks what reaches the screen or the scene. One test
 * reads rendered pixels to prove that depth between actors outranks the layering within an actor;
 * the other inspects a text component and its shadow settings without rendering. The fixture sets
 * up the side camera first, since the pixel test depends on it to turn world points into screen
 * points.
 */
#include <gtest/gtest.h>

#include "figures/ShapeKit.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/WorldText.hpp"
#include "support/FigureFixture.hpp"

using namespace engine;
using drawing_test::at;
using drawing_test::screenOf;
using game::ShapeKit;

namespace {

class ShapeKitArtTest : public drawing_test::DrawingTest {
protected:
    ShapeKitArtTest() { sideCamera(); }
};

}  // namespace

TEST_F(ShapeKitArtTest, TwoActorsAPartInDepthDoNotMixTheirPieces) {
    // Each actor draws a back piece and a front piece at one order; the actor nearer the camera
    // covers both pieces of the other one, whatever order they were made in.
    const auto actor = [&](const char* name, float depth, Color back, Color front, float frontX) {
        // The root carries the actor's depth, and the kit hangs its pieces under that root, the
        // front one inside a group of its own.
        SceneObject& root = scene.createObject(name);
        root.setPosition({0.0f, 0.0f, depth});
        ShapeKit kit(scene, root, 0, 0.001f);
        kit.rect("Back", {0.0f, 0.0f}, {2.0f, 2.0f}, back);
        kit.group("Arm").rect("Front", {frontX, 0.0f}, {1.0f, 1.0f}, front);
    };
    // The near actor is made first, so plain creation order would paint the far one over it. Its
    // front square spans x 0 to 1, the far one's -1 to 0, and both back squares span -1 to 1.
    actor("near", -0.1f, Color::red(), Color::green(), 0.5f);
    actor("far", 0.1f, Color::blue(), Color::white(), -0.5f);
    const Pixels shot = frame();
    EXPECT_EQ(at(shot, screenOf({0.5f, 0.0f})), Color::green()) << "the near actor's front piece";
    EXPECT_EQ(at(shot, screenOf({-0.5f, 0.0f})), Color::red()) << "its back piece covers the far actor's front piece";
    // The back squares reach only to y = 1, so 1.5 is clear of both actors.
    EXPECT_EQ(at(shot, screenOf({0.0f, 1.5f})), background);
}

TEST_F(ShapeKitArtTest, AShadowedTextsShadowSaysWhatTheTextSaysAndStaysBehindIt) {
    SceneObject& root = scene.createObject("labels");
    ShapeKit kit(scene, root, 12);
    WorldText& name = kit.shadowedText("Nameplate", {0.0f, 0.0f}, "Floor 1", 0.3f, Color::white(), true);
    ASSERT_TRUE(name.shadow.has_value()) << "the text draws its own shadow: nothing to keep in step";
    EXPECT_GT(name.shadow->offset.x, 0.0f) << "to the right";
    EXPECT_LT(name.shadow->offset.y, 0.0f) << "and below";
    EXPECT_LT(name.shadow->color.r, 0.1f) << "dark";
    EXPECT_TRUE(name.object().children().empty()) << "no second object to move and hide with it";
}
