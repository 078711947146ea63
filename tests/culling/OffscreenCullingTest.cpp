#include "culling/OffscreenCulling.hpp"

#include <gtest/gtest.h>

#include "culling/CulledLook.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace {

using engine::SceneObject;

struct Stage {
    engine::Scene scene;
    SceneObject& cameraObject = scene.createObject("CameraGameField");
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    game::OffscreenCulling* culling = nullptr;

    Stage() {
        camera.orthographicSize = 8.0f;
        culling = &scene.createObject("Culling").addComponent<game::OffscreenCulling>(camera, 1.0f);
    }
    // An actor at `height` with its look, which reaches 2 units up from its feet.
    SceneObject& look(float height) {
        SceneObject& actor = scene.createObject("Actor");
        actor.setPosition({0.0f, height, 0.0f});
        SceneObject& figure = scene.createObject("Figure", &actor);
        figure.addComponent<game::CulledLook>(0.0f, 2.0f);
        return figure;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) scene.step(1.0f / 60.0f);
    }
};

}  // namespace

TEST(OffscreenCulling, LooksOutOfViewGoDarkAndComeBackWhenTheCameraReachesThem) {
    Stage stage;
    SceneObject& ground = stage.look(0.0f);
    SceneObject& edge = stage.look(-10.5f);  // its top is within the margin below the view
    SceneObject& far = stage.look(40.0f);
    stage.frames(4);  // every look is checked once over four frames
    EXPECT_TRUE(ground.activeSelf());
    EXPECT_TRUE(edge.activeSelf());
    EXPECT_FALSE(far.activeSelf());

    stage.cameraObject.setPosition({0.0f, 38.0f, -10.0f});
    stage.frames(4);
    EXPECT_FALSE(ground.activeSelf());
    EXPECT_TRUE(far.activeSelf());
}

TEST(OffscreenCulling, PooledActorsAreLeftAloneAndDestroyedLooksForgotten) {
    Stage stage;
    SceneObject& pooled = stage.look(40.0f);
    SceneObject& gone = stage.look(0.0f);
    pooled.parent()->setActive(false);
    stage.frames(4);
    EXPECT_TRUE(pooled.activeSelf()) << "a pooled actor keeps its look for when it comes back";
    EXPECT_EQ(stage.culling->Count(), 2u);

    stage.scene.destroy(*gone.parent());
    stage.frames(5);
    EXPECT_EQ(stage.culling->Count(), 1u);
}

// A pooled zombie reused on another floor keeps the parent of its first floor: where it stands
// decides whether it is seen, not the floor it hangs under.
TEST(OffscreenCulling, ALookIsJudgedByWhereItStandsNotByTheFloorItHangsUnder) {
    Stage stage;
    SceneObject& farFloor = stage.scene.createObject("Floor 17");
    farFloor.setPosition({0.0f, 40.0f, 0.0f});
    SceneObject& walker = stage.look(40.0f);
    walker.parent()->setParent(&farFloor, true);
    walker.parent()->setPosition({0.0f, 0.0f, 0.0f});  // walking on a floor in view
    stage.frames(4);
    EXPECT_TRUE(walker.activeSelf());
}
