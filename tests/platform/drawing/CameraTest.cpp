/*
 * Draws small scenes through orthographic cameras and reads pixels back from the finished frame,
 * or compares a camera's projection with its inverse. The fixture supplies the scene, the side
 * camera and the frame. Each test places its objects first and then takes one shot, so a later
 * change to the scene does not show in a shot already taken. Sample points are given in screen
 * pixels with y upward from the bottom, 96 pixels to a world unit around the centre at (270, 480).
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/drawing/Camera.hpp"
#include "platform/drawing/RectShape.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;
using drawing_test::at;
using drawing_test::pixelsPerUnit;
using drawing_test::screenCenter;

namespace {

// 10 world units over 960 pixels.

class CameraTest : public drawing_test::DrawingTest {
protected:
    // The shape keeps its default size of one world unit, which the pixel offsets in the tests
    // rely on: half a side is 48 pixels.
    RectShape& redSquare(glm::vec3 position) {
        SceneObject& object = scene.createObject("square");
        object.setPosition(position);
        auto& square = object.addComponent<RectShape>();
        square.color = Color::red();
        return square;
    }
};

}  // namespace

TEST_F(CameraTest, SideCameraShowsXRightAndYUp) {
    sideCamera();
    redSquare({1.0f, 2.0f, 0.0f});
    const Pixels shot = frame();
    // World (1, 2) lands at (270 + 96, 480 + 192) = (366, 672). The samples 47 and 49 pixels away
    // then fall on either side of the square's edge at 48.
    const glm::vec2 expected = screenCenter + pixelsPerUnit * glm::vec2(1.0f, 2.0f);
    EXPECT_EQ(at(shot, expected), Color::red());
    EXPECT_EQ(at(shot, expected + glm::vec2(47.0f, 47.0f)), Color::red()) << "a unit square spans 96 pixels";
    EXPECT_EQ(at(shot, expected + glm::vec2(49.0f, 0.0f)), background);
    EXPECT_EQ(at(shot, expected - glm::vec2(0.0f, 49.0f)), background);
    EXPECT_EQ(at(shot, screenCenter + pixelsPerUnit * glm::vec2(-1.0f, -2.0f)), background) << "not mirrored";
}

TEST_F(CameraTest, CameraTurnedDownShowsTheFloorPlanWithZUp) {
    SceneObject& object = scene.createObject("boss camera");
    object.setPosition({0.0f, 10.0f, 0.0f});
    // A quarter turn about X takes forward from +Z to -Y and up from +Y to +Z, so world Z runs up
    // the screen. The square itself is not turned and would be edge-on from above, yet it must
    // still show as a full square.
    object.setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    object.addComponent<Camera>().orthographicSize = 5.0f;
    redSquare({1.0f, 0.0f, 2.0f});
    const Pixels shot = frame();
    EXPECT_EQ(at(shot, screenCenter + pixelsPerUnit * glm::vec2(1.0f, 2.0f)), Color::red());
    EXPECT_EQ(at(shot, screenCenter + pixelsPerUnit * glm::vec2(1.0f, -2.0f)), background);
}

TEST_F(CameraTest, CameraFollowsItsObject) {
    Camera& camera = sideCamera();
    redSquare({0.0f, 3.0f, 0.0f});
    camera.object().setPosition({0.0f, 3.0f, -10.0f});
    EXPECT_EQ(at(frame(), screenCenter), Color::red());
}

TEST_F(CameraTest, ThingsBehindTheCameraAreNotDrawn) {
    sideCamera();
    // The side camera looks toward +Z from z = -10, so z = -11 is one unit behind it although x
    // and y are in the middle of the view.
    redSquare({0.0f, 0.0f, -11.0f});
    EXPECT_EQ(at(frame(), screenCenter), background);
}

TEST_F(CameraTest, RayThroughAScreenPointPassesThroughTheWorldPointShownThere) {
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::quat rotation;
        Rect viewport;
    };
    const Case cases[] = {
        {"side", {0.0f, 0.0f, -10.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), {0.0f, 0.0f, 1.0f, 1.0f}},
        {"top-down",
         {2.0f, 15.0f, -1.0f},
         glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)),
         {0.0f, 0.0f, 1.0f, 1.0f}},
        {"tilted, half viewport",
         {1.0f, 4.0f, -8.0f},
         glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1.0f, 0.3f, 0.0f))),
         {0.5f, 0.25f, 0.5f, 0.5f}},
    };
    const glm::vec3 worldPoints[] = {{0.0f, 0.0f, 0.0f}, {1.5f, -2.0f, 3.0f}, {-4.0f, 2.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = scene.createObject(c.name);
        object.setPosition(c.position);
        object.setRotation(c.rotation);
        auto& camera = object.addComponent<Camera>();
        camera.viewport = c.viewport;
        // The z that worldToScreen returns is the distance along the ray that leads back to the
        // point. For the side camera and (1.5, -2, 3) the ray starts at (1.5, -2, -10) and z is
        // 13. The half viewport case fails if its offset or size is applied in one direction and
        // not undone in the other.
        for (const glm::vec3& point : worldPoints) {
            const glm::vec3 screen = camera.worldToScreen(point);
            const Ray ray = camera.screenToWorldRay({screen.x, screen.y});
            EXPECT_NEAR(glm::length(ray.pointAt(screen.z) - point), 0.0f, 1e-3f);
            EXPECT_NEAR(glm::length(ray.direction - object.forward()), 0.0f, 1e-5f);
            EXPECT_NEAR(glm::dot(ray.origin - c.position, ray.direction), 0.0f, 1e-4f)
                << "starts on the camera's plane";
        }
    }
}

TEST_F(CameraTest, HigherDepthDrawsLaterWithinItsViewport) {
    sideCamera();
    redSquare({0.0f, 0.0f, 0.0f}).object().setLocalScale({20.0f, 20.0f, 1.0f});
    Camera& inset = sideCamera({100.0f, 0.0f, 0.0f});  // looks at nothing
    inset.depth = 1.0f;
    inset.background = Color::blue();
    // The right half of the screen, x from 270 to 540. The sample at x = 100 stays with the first
    // camera and the one at x = 400 shows the inset's background painted over it.
    inset.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    const Pixels shot = frame();
    EXPECT_EQ(at(shot, {100.0f, 480.0f}), Color::red());
    EXPECT_EQ(at(shot, {400.0f, 480.0f}), Color::blue());
}

TEST_F(CameraTest, AShapeSeenByTwoCamerasIsDrawnByEachInItsOwnView) {
    sideCamera();
    Camera& zoomed = sideCamera();  // twice as close, in the right half of the screen
    // Half the size gives 192 pixels a unit. The right half is centred on x = 405, so its square
    // spans 309 to 501, while the first camera's square spans 222 to 318 and is cut off at 270.
    zoomed.orthographicSize = 2.5f;
    zoomed.depth = 1.0f;
    zoomed.background = Color::blue();
    zoomed.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    redSquare({0.0f, 0.0f, 0.0f});  // one unit: 96 pixels in the first camera, 192 in the zoomed one
    const Pixels shot = frame();
    EXPECT_EQ(at(shot, {260.0f, 480.0f}), Color::red()) << "the first camera's half of it";
    EXPECT_EQ(at(shot, {300.0f, 480.0f}), Color::blue()) << "the zoomed camera covers the rest of it";
    EXPECT_EQ(at(shot, {405.0f + 90.0f, 480.0f}), Color::red());
    EXPECT_EQ(at(shot, {405.0f + 100.0f, 480.0f}), Color::blue());
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneWithTheMainTag) {
    Camera& building = sideCamera();
    Camera& bossRoom = sideCamera({50.0f, 0.0f, 0.0f});
    // Two enabled cameras without the tag give null, not just one of them.
    EXPECT_EQ(Camera::main(scene), nullptr);
    building.object().setTag(Camera::mainTag);
    bossRoom.object().setTag(Camera::mainTag);
    bossRoom.object().setActive(false);
    EXPECT_EQ(Camera::main(scene), &building);
    // Swapping which object is active must change the next answer, so the result cannot be
    // remembered from the call before.
    building.object().setActive(false);
    bossRoom.object().setActive(true);
    EXPECT_EQ(Camera::main(scene), &bossRoom);
}
