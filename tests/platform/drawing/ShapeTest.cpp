/*
 * Draws one kind of shape at a time in front of the side camera and samples the picture at world
 * points just inside and just outside its expected outline. The fixture's constructor adds the
 * camera, so a test has only to make its object, set the shape and take a frame. World points pass
 * through screenOf to become pixels. Tests that loop over cases destroy their object after each,
 * because the next one appears at the same place.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/WorldText.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;
using drawing_test::at;
using drawing_test::pixelsPerUnit;
using drawing_test::screenCenter;
using drawing_test::screenOf;

namespace {

class ShapeTest : public drawing_test::DrawingTest {
protected:
    ShapeTest() { sideCamera(); }
    SceneObject& thing() { return scene.createObject("thing"); }
};

}  // namespace

TEST_F(ShapeTest, EachKindCoversItsOwnOutline) {
    struct Case {
        const char* name;
        // Adds the component and sets what is special to its kind. The colour is set afterwards
        // through the common Shape base.
        std::function<void(SceneObject&)> make;
        std::vector<glm::vec2> inside;   // world points that show the colour
        std::vector<glm::vec2> outside;  // world points that show the background
    };
    const Case cases[] = {
        {"rect",
         [](SceneObject& o) {
             // The edges are at x = 1 and y = 0.5. Samples 0.05 units to either side are about 5
             // pixels from the edge, clear of its blended pixels.
             o.addComponent<RectShape>().size = {2.0f, 1.0f};
         },
         {{0.0f, 0.0f}, {0.95f, 0.45f}, {-0.95f, -0.45f}},
         {{1.05f, 0.0f}, {0.0f, 0.55f}}},
        {"rounded rect",
         [](SceneObject& o) {
             auto& r = o.addComponent<RectShape>();
             r.size = {2.0f, 2.0f};
             // The corner's arc is centred at (0.5, 0.5). The sample (0.95, 0.95) is about 0.64
             // from there, beyond the radius of 0.5, though a square corner would cover it.
             r.cornerRadius = 0.5f;
         },
         {{0.0f, 0.0f}, {0.95f, 0.0f}, {0.0f, -0.95f}},
         {{0.95f, 0.95f}, {-0.95f, -0.95f}}},
        {"circle",
         [](SceneObject& o) { o.addComponent<CircleShape>().radius = 1.0f; },
         {{0.0f, 0.0f}, {0.65f, 0.65f}, {0.0f, -0.95f}},
         {{0.85f, 0.85f}, {0.0f, 1.05f}}},
        {"ring",
         [](SceneObject& o) {
             auto& c = o.addComponent<CircleShape>();
             c.radius = 1.0f;
             // The fill colour is still set to red below, so the background seen at the centre
             // shows that the fill is left out. The list of inside points is empty because the
             // outline is white, not red.
             c.filled = false;
             c.outline = Shape::Outline{Color::white(), 0.2f};
         },
         {},
         {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.2f, 0.0f}}},
        {"triangle",
         [](SceneObject& o) {
             // The sides narrow toward the top: half the width is 0.95 at y = -0.9, 0.1 at y = 0.8
             // and 0.05 at y = 0.9, so the two upper corners of the bounding box stay empty.
             o.addComponent<PolygonShape>().points = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {0.0f, 1.0f}};
         },
         {{0.0f, -0.9f}, {0.0f, 0.8f}, {-0.8f, -0.9f}},
         {{-0.9f, 0.9f}, {0.9f, 0.9f}}},
        {"line",
         [](SceneObject& o) {
             auto& l = o.addComponent<LineShape>();
             l.setLine({-1.0f, 0.0f}, {1.0f, 0.0f});
             // The full width, so the line reaches 0.1 to each side: y = 0.05 is on it and y = 0.2
             // is not.
             l.width = 0.2f;
         },
         {{0.0f, 0.0f}, {0.9f, 0.05f}, {-0.9f, -0.05f}},
         {{0.0f, 0.2f}, {1.2f, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = thing();
        c.make(object);
        object.getComponent<Shape>()->color = Color::red();
        const Pixels shot = frame();
        for (glm::vec2 p : c.inside) EXPECT_EQ(at(shot, screenOf(p)), Color::red()) << p.x << ", " << p.y;
        for (glm::vec2 p : c.outside) EXPECT_EQ(at(shot, screenOf(p)), background) << p.x << ", " << p.y;
        scene.destroyImmediate(object);
    }
}

TEST_F(ShapeTest, OutlineIsDrawnOnTheEdge) {
    auto& ring = thing().addComponent<CircleShape>();
    ring.radius = 1.0f;
    ring.color = Color::red();
    ring.outline = Shape::Outline{Color::white(), 0.2f};
    const Pixels shot = frame();
    EXPECT_EQ(at(shot, screenOf({1.0f, 0.0f})), Color::white());
    EXPECT_EQ(at(shot, screenOf({0.0f, -1.0f})), Color::white());
    EXPECT_EQ(at(shot, screenOf({0.5f, 0.0f})), Color::red());
}

TEST_F(ShapeTest, ShapesTurnWithTheirRollAndStretchWithTheirScale) {
    struct Case {
        const char* name;
        glm::quat rotation;
        glm::vec3 scale;
        glm::vec2 inside, outside;  // world points
    };
    const glm::vec3 y{0.0f, 1.0f, 0.0f}, z{0.0f, 0.0f, 1.0f};
    // Turning about Y leaves the bar at full length, even at 90 degrees where a flat bar would be
    // edge-on; a turn about Z does show. The bar is symmetric, so these cases do not tell whether
    // a shape facing away is mirrored.
    const Case cases[] = {
        {"no turn", glm::quat(1.0f, 0.0f, 0.0f, 0.0f), {1.0f, 1.0f, 1.0f}, {0.9f, 0.0f}, {0.0f, 0.9f}},
        {"rolled a quarter turn",
         glm::angleAxis(glm::radians(90.0f), z),
         {1.0f, 1.0f, 1.0f},
         {0.0f, 0.9f},
         {0.9f, 0.0f}},
        {"facing left (a walking zombie)",
         glm::angleAxis(glm::radians(-90.0f), y),
         {1.0f, 1.0f, 1.0f},
         {0.9f, 0.0f},
         {0.0f, 0.9f}},
        {"facing away", glm::angleAxis(glm::radians(180.0f), y), {1.0f, 1.0f, 1.0f}, {0.9f, 0.0f}, {0.0f, 0.9f}},
        {"stretched twice as wide", glm::quat(1.0f, 0.0f, 0.0f, 0.0f), {2.0f, 1.0f, 1.0f}, {1.9f, 0.0f}, {2.1f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = thing();
        object.setRotation(c.rotation);
        object.setLocalScale(c.scale);
        auto& bar = object.addComponent<RectShape>();
        // Long and thin, reaching 1 along and 0.1 across, so a point 0.9 along one axis is covered
        // in one direction only. Doubling the width moves its end to 2, between the samples 1.9
        // and 2.1.
        bar.size = {2.0f, 0.2f};
        bar.color = Color::green();
        const Pixels shot = frame();
        EXPECT_EQ(at(shot, screenOf(c.inside)), Color::green());
        EXPECT_EQ(at(shot, screenOf(c.outside)), background);
        scene.destroyImmediate(object);
    }
}

TEST_F(ShapeTest, ChildrenFollowTheirParentInTheWorld) {
    SceneObject& cop = thing();
    cop.setPosition({-1.0f, 0.0f, 0.0f});
    SceneObject& head = scene.createObject("head", &cop);
    head.setLocalPosition({0.0f, 1.0f, 0.0f});
    auto& disc = head.addComponent<CircleShape>();
    disc.radius = 0.25f;
    disc.color = Color::yellow();
    // This frame is drawn before the move, so a place kept for the head from here would be out of
    // date in the next one. Only the parent is moved: (1.5, -2) plus the local (0, 1) gives (1.5,
    // -1).
    EXPECT_TRUE(at(frame(), screenOf({-1.0f, 1.0f})).isNear(Color::yellow()));
    cop.setPosition({1.5f, -2.0f, 0.0f});  // the next frame finds the head where the cop went
    const Pixels moved = frame();
    EXPECT_TRUE(at(moved, screenOf({1.5f, -1.0f})).isNear(Color::yellow()));
    EXPECT_EQ(at(moved, screenOf({-1.0f, 1.0f})), background);
}

TEST_F(ShapeTest, WorldTextStandsAtItsObjectWithItsHeightInWorldUnits) {
    SceneObject& plate = thing();
    plate.setPosition({0.0f, 2.0f, 0.0f});
    auto& label = plate.addComponent<WorldText>();
    label.text = "Rank 2";
    label.height = 0.5f;  // 48 pixels
    label.color = Color::white();
    const Pixels shot = frame();
    int lit = 0;
    // Starts inside out, so that the first lit pixel sets both corners. With no lit pixel the box
    // would mean nothing, which is why the count is asserted before the box is used.
    glm::vec2 low{1e9f}, high{-1e9f};
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.at(x, y) != background) {
                ++lit;
                low = glm::min(low, glm::vec2(x, y));
                high = glm::max(high, glm::vec2(x, y));
            }
    ASSERT_GT(lit, 100);
    const glm::vec2 center = (low + high) * 0.5f;
    EXPECT_NEAR(center.x, 270.0f, 4.0f) << "centred on the plate";
    // Rows count from the top while screen y counts from the bottom, hence the subtraction. World
    // y = 2 is 192 pixels above the middle. The margin is wider than for x because the letters
    // need not fill the line's height evenly.
    EXPECT_NEAR(static_cast<float>(shot.height()) - center.y, 480.0f + 192.0f, 8.0f);
    EXPECT_LE(high.y - low.y, 48.0f);
    EXPECT_GE(high.y - low.y, 24.0f);
}
