#include <gtest/gtest.h>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/drawing/PlacementCache.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

using namespace engine;

namespace {

// The values the object gives itself, to float precision: drawing and taps agree on every place
// (the object walks its point up the parents, the cache composes matrices: the last bits differ).
void expectSameAsTheObject(PlacementCache& cache, const SceneObject& object) {
    SCOPED_TRACE(object.name());
    const Placement placement = cache.of(object);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(placement.position[i], object.position()[i], 1e-5f * (1.0f + std::abs(object.position()[i])))
            << "position " << i;
        EXPECT_EQ(placement.scale[i], object.lossyScale()[i]) << "scale " << i;
    }
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(placement.rotation[i], object.rotation()[i], 1e-6f) << "rotation " << i;
}

glm::quat turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

class PlacementCacheTest : public ::testing::Test {
protected:
    // A floor turned and stretched unevenly, a zombie on it facing left and mirrored, his head.
    PlacementCacheTest() {
        building.setLocalPosition({0.3f, -1.7f, 2.0f});
        building.setLocalRotation(turn(17.0f, {0.2f, 1.0f, 0.1f}));
        building.setLocalScale({1.5f, 0.75f, 2.0f});
        floor.setLocalPosition({-2.25f, 12.5f, 0.125f});
        floor.setLocalRotation(turn(-33.0f, {0.0f, 0.0f, 1.0f}));
        floor.setLocalScale({0.9f, 1.1f, 1.0f});
        zombie.setLocalPosition({1.3f, 0.55f, -0.2f});
        zombie.setLocalRotation(turn(-90.0f, {0.0f, 1.0f, 0.0f}));
        zombie.setLocalScale({-1.0f, 1.25f, 0.8f});
        head.setLocalPosition({0.05f, 0.55f, 0.01f});
        head.setLocalRotation(turn(12.0f, {1.0f, 0.3f, 0.0f}));
    }

    void expectEveryObjectAsItself() {
        for (const SceneObject* object : {&building, &floor, &zombie, &head, &loose})
            expectSameAsTheObject(cache, *object);
    }

    Scene scene;
    PlacementCache cache;
    SceneObject& building = scene.createObject("building");
    SceneObject& floor = scene.createObject("floor", &building);
    SceneObject& zombie = scene.createObject("zombie", &floor);
    SceneObject& head = scene.createObject("head", &zombie);
    SceneObject& loose = scene.createObject("loose");
};

}  // namespace

TEST_F(PlacementCacheTest, GivesEachObjectItsOwnWorldPlacement) {
    cache.beginFrame();
    expectEveryObjectAsItself();
    cache.beginFrame();
    expectEveryObjectAsItself();  // and again from what it kept
}

TEST_F(PlacementCacheTest, NextFrameFollowsWhatMovedOrChangedParents) {
    cache.beginFrame();
    expectEveryObjectAsItself();

    building.setLocalPosition({4.0f, 2.0f, -1.0f});
    floor.setLocalRotation(turn(50.0f, {0.0f, 1.0f, 1.0f}));
    head.setParent(&loose);
    loose.setLocalScale({2.0f, 2.0f, 2.0f});
    cache.beginFrame();
    expectEveryObjectAsItself();

    // A zombie back in the pool is destroyed and a new object takes its slot under another parent.
    scene.destroyImmediate(zombie);
    SceneObject& newcomer = scene.createObject("newcomer", &loose);
    newcomer.setLocalPosition({1.0f, -3.0f, 0.5f});
    SceneObject& below = scene.createObject("below", &newcomer);
    below.setLocalPosition({0.25f, 0.5f, 0.0f});
    cache.beginFrame();
    expectSameAsTheObject(cache, below);
    expectSameAsTheObject(cache, newcomer);
}
