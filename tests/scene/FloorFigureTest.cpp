/*
 * Tests one built floor: where its parts hang in the object tree, what the ray of a tap hits, and
 * which pixels change while the tutorial hints are shown. The fixture builds a fresh floor for
 * each test and looks at it with a side camera. World points pass through screenOf, and the result
 * serves as the start of a ray or as the pixel to read. The pixel test steps the scene after each
 * change of active state and before it takes a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Camera.hpp"
#include "platform/Collider.hpp"
#include "platform/Physics.hpp"
#include "platform/RectShape.hpp"
#include "platform/WorldText.hpp"
#include "scene/FloorFigure.hpp"
#include "support/FigureFixture.hpp"

using namespace engine;
using drawing_test::at;
using game::FloorFigure;

namespace {

// Floor 1 of the building, seen by the side camera centred on its room.
class FloorFigureTest : public drawing_test::DrawingTest {
protected:
    /// Where the side camera shows a point of the floor (local = world for floor 1).
    static glm::vec2 screenOf(glm::vec2 world) { return drawing_test::screenOf(world - glm::vec2(0.0f, 1.25f)); }

    // Members are initialised in the order they are declared, and build needs root, so root must
    // stay above look. The camera's height of 1.25 is half the 2.5 between floors.
    Camera& camera = sideCamera({0.0f, 1.25f, 0.0f});
    SceneObject& root = scene.createObject("Floor 1");
    FloorFigure look = FloorFigure::build(scene, root);
};

}  // namespace

TEST_F(FloorFigureTest, ThePiecesOfTheFloorStandWhereTheGameExpectsThem) {
    EXPECT_EQ(look.zombieParent->name(), "ZombieParent");
    EXPECT_EQ(look.zombieParent->parent(), &root);
    EXPECT_EQ(look.zombieParent->localPosition(), glm::vec3(3.7f, 0.0f, 0.0f));
    EXPECT_EQ(look.copRoot->parent(), &root);
    EXPECT_EQ(look.copRoot->localPosition(), glm::vec3(-3.0f, 0.0f, 0.0f));
    EXPECT_NEAR(look.copRoot->forward().x, 1.0f, 1e-5f) << "the cop faces the zombies";

    EXPECT_EQ(look.nameplate->text, "Floor 1");
    EXPECT_EQ(look.rankText->text, "Rank 1");
    EXPECT_TRUE(look.rankText->object().isDescendantOf(*look.rankPlate));
    for (SceneObject* plate : {look.upgradeAvailable, look.upgradeNonavailable})
        EXPECT_TRUE(plate->isDescendantOf(*look.upgradeButton));
    // Comparing the two states with each other demands that exactly one plate is on, without
    // fixing which.
    EXPECT_NE(look.upgradeAvailable->activeSelf(), look.upgradeNonavailable->activeSelf()) << "one look at a time";

    ASSERT_NE(look.copCamera, nullptr);
    EXPECT_FALSE(look.copCamera->activeSelf());
    const Camera* closeUp = look.copCamera->getComponent<Camera>();
    ASSERT_NE(closeUp, nullptr);
    EXPECT_NEAR(closeUp->orthographicSize, 1.6f, 0.2f);
    EXPECT_NEAR(look.copCamera->position().x, -3.0f, 0.5f) << "focused on the cop";

    for (SceneObject* hint : {look.trainingHand, look.trainingOverlay}) {
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->activeSelf());
    }
}

TEST_F(FloorFigureTest, ATapOnTheRoomHitsTheLaneVolumeThreeLevelsBelowTheFloor) {
    ASSERT_NE(look.tapVolume, nullptr);
    SceneObject& volume = look.tapVolume->object();
    EXPECT_EQ(volume.tag(), "Lane");
    // These two checks end the test before the chain of parent calls below could go through a null
    // pointer.
    ASSERT_NE(volume.parent(), nullptr);
    ASSERT_NE(volume.parent()->parent(), nullptr);
    EXPECT_EQ(volume.parent()->parent()->parent(), &root) << "root, child, grandchild, volume";
    EXPECT_EQ(look.tapVolume->shape(), Collider::Shape::Box);

    // The outer points lie just inside opposite corners of the room, so the volume has to reach
    // across about 7.8 by 2.4 units. The miss further down, at height 2.7, is above the 2.5 where
    // the next floor begins.
    for (glm::vec2 point : {glm::vec2(-3.9f, 0.05f), glm::vec2(0.0f, 1.25f), glm::vec2(3.9f, 2.45f)}) {
        SCOPED_TRACE(point.x);
        const auto hit = scene.physics().raycast(camera.screenToWorldRay(screenOf(point)), 100.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, look.tapVolume);
    }
    EXPECT_FALSE(scene.physics().raycast(camera.screenToWorldRay(screenOf({0.0f, 2.7f})), 100.0f))
        << "the floor above is not this floor";

    // A zombie standing in the room is in front of the volume: a tap on it reaches the zombie.
    SceneObject& zombie = scene.createObject("Zombie", look.zombieParent);
    // The sphere's centre is 0.8 above the zombie's origin, so with the zombie at (1, 0, 0.4) it
    // is at (1, 0.8, 0.4), in line with the tap. The ray would reach the volume too, and the
    // nearer collider must win.
    auto& body = zombie.addComponent<Collider>(Collider::Sphere{0.35f, {0.0f, 0.8f, 0.0f}});
    zombie.setPosition({1.0f, 0.0f, 0.4f});
    const auto hit = scene.physics().raycast(camera.screenToWorldRay(screenOf({1.0f, 0.8f})), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &body);
}

TEST_F(FloorFigureTest, TheTutorialDimsTheScreenButTheUpgradePlateStaysBright) {
    const glm::vec2 wall = screenOf({-2.0f, 1.0f});
    const glm::vec2 plate = screenOf({-0.55f + 0.62f, 2.06f});  // the panel's right end, clear of the word
    scene.step(0.02f);
    const Pixels before = frame();
    look.trainingHand->setActive(true);
    look.trainingOverlay->setActive(true);
    scene.step(0.02f);
    const Pixels hinted = frame();
    // Red and green are added up: a wall with a sum of 1.0 before must read less than 0.6 under
    // the overlay.
    EXPECT_LT(at(hinted, wall).r + at(hinted, wall).g, 0.6f * (at(before, wall).r + at(before, wall).g));
    EXPECT_EQ(at(hinted, plate), at(before, plate));
    int glove = 0;  // white pixels of the pointing hand, just under the plate
    // Steps of 0.02 give about 41 by 35 sample points, some 1400 in all, of which more than 40
    // must be close to the glove's white. Points are counted, so a pixel hit by two of them counts
    // twice.
    for (float x = -0.5f; x <= 0.3f; x += 0.02f)
        for (float y = 1.2f; y <= 1.88f; y += 0.02f)
            if (at(hinted, screenOf({x, y})).isNear(Color::fromBytes(252, 250, 244), 0.05f)) ++glove;
    EXPECT_GT(glove, 40);

    look.trainingHand->setActive(false);
    look.trainingOverlay->setActive(false);
    scene.step(0.02f);
    const Pixels after = frame();
    EXPECT_EQ(at(after, wall), at(before, wall));
    EXPECT_EQ(at(after, plate), at(before, plate));
}

TEST_F(FloorFigureTest, NeighbouringFloorsAreToldApartByTheirWalls) {
    std::vector<Color> walls;
    for (int floor = 1; floor <= 4; ++floor) {
        SceneObject& upper = scene.createObject("Floor");
        // The new floors stand at 2.5, 5, 7.5 and 10, above the fixture's own at 0, which makes
        // the five walls expected below.
        upper.setPosition({0.0f, 2.5f * static_cast<float>(floor), 0.0f});
        FloorFigure::build(scene, upper);
    }
    scene.step(0.02f);
    for (const SceneObject* floor : scene.roots())
        if (const SceneObject* wall = floor->findDescendant("BackWall"))
            walls.push_back(wall->getComponent<RectShape>()->color);
    ASSERT_EQ(walls.size(), 5u);
    for (std::size_t i = 0; i + 1 < walls.size(); ++i)
        EXPECT_NE(walls[i], walls[i + 1]) << "floors " << i << ", " << i + 1;
    // Two colours taking turns would pass the loop above; this check rules that out, as the first
    // and third walls must differ too.
    EXPECT_NE(walls[0], walls[2]);
}
