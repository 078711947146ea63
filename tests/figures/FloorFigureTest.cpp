/*
 * Checks a floor of the building as the game uses it: where its pieces stand, which collider a tap
 * reaches, and what its pixels show. Taps are made by turning a point of the room into a screen
 * point, then into a ray from the camera, and asking physics what it hits first. The last part
 * builds a small building with a fight in it, plays one second on a fixed timetable, saves
 * pictures for people to look at and samples the first one for the details that must be readable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "figures/BulletFigure.hpp"
#include "figures/CopFigure.hpp"
#include "figures/FloorFigure.hpp"
#include "figures/LockedFloorFigure.hpp"
#include "figures/NightSky.hpp"
#include "figures/ZombieFigure.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/ParticleBurst.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "support/FigureFixture.hpp"
#include "support/PictureFolder.hpp"

using namespace engine;
using drawing_test::at;
using game::FloorFigure;

namespace {

// Floor 1 of the building, seen by the side camera centred on its room.
class FloorFigureTest : public drawing_test::DrawingTest {
protected:
    /// Where the side camera shows a point of the floor (local = world for floor 1).
    static glm::vec2 screenOf(glm::vec2 world) { return drawing_test::screenOf(world - glm::vec2(0.0f, 1.25f)); }

    // The camera is centred at half the floor's height of 2.5, the same 1.25 that screenOf takes
    // off; the two must change together.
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
    // Forward is +z before any turn, so an x of 1 means the cop was built already turned toward
    // the zombies' side.
    EXPECT_NEAR(look.copRoot->forward().x, 1.0f, 1e-5f) << "the cop faces the zombies";

    EXPECT_EQ(look.nameplate->text, "Floor 1");
    EXPECT_EQ(look.rankText->text, "Rank 1");
    EXPECT_TRUE(look.rankText->object().isDescendantOf(*look.rankPlate));
    for (SceneObject* plate : {look.upgradeAvailable, look.upgradeNonavailable})
        EXPECT_TRUE(plate->isDescendantOf(*look.upgradeButton));
    // Exactly one of the two plates may be switched on, whichever it is.
    EXPECT_NE(look.upgradeAvailable->activeSelf(), look.upgradeNonavailable->activeSelf()) << "one look at a time";

    ASSERT_NE(look.copCamera, nullptr);
    EXPECT_FALSE(look.copCamera->activeSelf());
    const Camera* closeUp = look.copCamera->getComponent<Camera>();
    ASSERT_NE(closeUp, nullptr);
    EXPECT_NEAR(closeUp->orthographicSize, 1.3f, 0.2f);
    EXPECT_NEAR(look.copCamera->position().x, -3.0f, 0.5f) << "focused on the cop";

    for (SceneObject* hint : {look.trainingHand.get(), look.trainingOverlay.get()}) {
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->activeSelf());
    }
}

TEST_F(FloorFigureTest, ATapOnTheRoomHitsTheLaneVolumeThreeLevelsBelowTheFloor) {
    ASSERT_NE(look.tapVolume, nullptr);
    SceneObject& volume = look.tapVolume->object();
    EXPECT_EQ(volume.tag(), "Lane");
    // Each parent is checked before the next is asked for, so a shorter chain fails the test and
    // does not crash it.
    ASSERT_NE(volume.parent(), nullptr);
    ASSERT_NE(volume.parent()->parent(), nullptr);
    EXPECT_EQ(volume.parent()->parent()->parent(), &root) << "root, child, grandchild, volume";
    EXPECT_EQ(look.tapVolume->shape(), Collider::Shape::Box);

    // Two opposite corners just inside the room, and its middle; the point at height 2.7 further
    // down is already past the top at 2.5.
    for (glm::vec2 point : {glm::vec2(-3.9f, 0.05f), glm::vec2(0.0f, 1.25f), glm::vec2(3.9f, 2.45f)}) {
        SCOPED_TRACE(point.x);
        const auto hit = scene.system<engine::Physics>().raycast(camera.screenToWorldRay(screenOf(point)), 100.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, look.tapVolume);
    }
    EXPECT_FALSE(scene.system<engine::Physics>().raycast(camera.screenToWorldRay(screenOf({0.0f, 2.7f})), 100.0f))
        << "the floor above is not this floor";

    // A zombie standing in the room is in front of the volume: a tap on it reaches the zombie.
    SceneObject& zombie = scene.createObject("Zombie", look.zombieParent);
    auto& body = zombie.addComponent<Collider>(Collider::Sphere{0.35f, {0.0f, 0.8f, 0.0f}});
    // The position is in world units, so the parent's own offset of 3.7 plays no part. The sphere
    // is centred at (1, 0.8, 0.4), exactly where the tap is aimed.
    zombie.setPosition({1.0f, 0.0f, 0.4f});
    const auto hit = scene.system<engine::Physics>().raycast(camera.screenToWorldRay(screenOf({1.0f, 0.8f})), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &body);
}

// The plate and the cop are pressed as buttons: their boxes stand in front of the room's volume
// and of a zombie beside the cop, and take part in rays only.
TEST_F(FloorFigureTest, ATapOnTheUpgradePlateOrTheCopIsTheirsAndNotTheRooms) {
    const game::CopFigure cop = game::CopFigure::build(scene, *look.copRoot);
    SceneObject& zombie = scene.createObject("Zombie", look.zombieParent);
    zombie.addComponent<Collider>(Collider::Sphere{0.35f, {0.0f, 0.8f, 0.0f}});
    // The zombie's sphere, of radius 0.35 around (-2.8, 0.8), covers the tap at (-3.0, 0.9), which
    // is only about 0.22 from its centre. Both colliders lie under that tap and the cop's has to
    // win; the tap at height 1.6 passes above the sphere.
    zombie.setPosition({-2.8f, 0.0f, 0.0f});  // at the cop, fighting him
    const struct {
        glm::vec2 point;
        SceneObject* owner;
    } cases[] = {{{-0.55f, 2.06f}, look.upgradeButton},
                 {{-0.95f, 2.1f}, look.upgradeButton},
                 {{-3.0f, 0.9f}, cop.tapArea},
                 {{-3.0f, 1.6f}, cop.tapArea}};
    for (const auto& c : cases) {
        // The sum is just a label for the failure message; it differs for each of the four points.
        SCOPED_TRACE(c.point.x + c.point.y);
        const auto hit = scene.system<engine::Physics>().raycast(camera.screenToWorldRay(screenOf(c.point)), 100.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->object(), c.owner);
        EXPECT_EQ(hit->collider->contactMask(), 0u);
    }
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
    // Red and green together must fall below 60% of what they were, while the plate's pixel below
    // must not change at all.
    EXPECT_LT(at(hinted, wall).r + at(hinted, wall).g, 0.6f * (at(before, wall).r + at(before, wall).g));
    EXPECT_EQ(at(hinted, plate), at(before, plate));
    // The grid takes roughly 1400 samples, so more than 40 matches cannot come from a few stray
    // pixels. Matching the glove's full brightness also shows that the veil does not darken the
    // hand.
    int glove = 0;  // white pixels of the pointing hand, just under the plate
    for (float x = -0.5f; x <= 0.3f; x += 0.02f)
        for (float y = 1.2f; y <= 1.88f; y += 0.02f)
            if (at(hinted, screenOf({x, y})).isNear(Color::fromBytes(252, 250, 244), 0.05f)) ++glove;
    EXPECT_GT(glove, 40);

    look.trainingHand->setActive(false);
    look.trainingOverlay->setActive(false);
    scene.step(0.02f);
    // A third picture proves that hiding both hints brings back the same colours.
    const Pixels after = frame();
    EXPECT_EQ(at(after, wall), at(before, wall));
    EXPECT_EQ(at(after, plate), at(before, plate));
}

TEST_F(FloorFigureTest, NeighbouringFloorsAreToldApartByTheirWalls) {
    std::vector<Color> walls;
    // The fixture has already built the lowest floor, so these four make five. They share one name
    // and differ in height.
    for (int floor = 1; floor <= 4; ++floor) {
        SceneObject& upper = scene.createObject("Floor");
        upper.setPosition({0.0f, 2.5f * static_cast<float>(floor), 0.0f});
        FloorFigure::build(scene, upper);
    }
    scene.step(0.02f);
    // Roots without a back wall, such as the camera, are skipped. The walls are compared as
    // neighbours below, so the roots have to come in the order the floors were built.
    for (const SceneObject* floor : scene.roots())
        if (const SceneObject* wall = floor->findDescendant("BackWall"))
            walls.push_back(wall->getComponent<RectShape>()->color);
    ASSERT_EQ(walls.size(), 5u);
    for (std::size_t i = 0; i + 1 < walls.size(); ++i)
        EXPECT_NE(walls[i], walls[i + 1]) << "floors " << i << ", " << i + 1;
    // Two colours taking turns would pass the loop above; this asks for a third.
    EXPECT_NE(walls[0], walls[2]);
}

namespace {

constexpr Color kSky = Color::fromBytes(22, 27, 46);

// Two floors and the locked floor above them, as the game's camera shows a young building:
// cops firing, zombies of several kinds walking, fighting and dying, a bullet in flight.
class FloorFigureSampleTest : public drawing_test::DrawingTest {
protected:
    FloorFigureSampleTest() {
        SceneObject& cameraObject = scene.createObject("CameraGameField");
        cameraObject.setTag(Camera::mainTag);
        // The camera looks at height 5.5, a little above the second floor's ceiling at 5.
        cameraObject.setPosition({0.0f, 2.5f * 2.2f, -10.0f});
        camera = &cameraObject.addComponent<Camera>();
        camera->orthographicSize = 8.0f;
        camera->background = kSky;
        game::NightSky::build(scene, cameraObject);
        SceneObject& ground = scene.createObject("Ground");
        // A slab 4 high centred at -2 has its top at 0, level with the feet on the lowest floor.
        ground.setPosition({0.0f, -2.0f, 0.0f});
        auto& earth = ground.addComponent<RectShape>();
        earth.size = {40.0f, 4.0f};
        earth.color = Color::fromBytes(46, 40, 36);
        earth.sortingOrder = -40;
    }

    // Adds a floor with a cop on it and shows one body, head and gun of his. Call it with 0, 1 and
    // so on in turn, because zombie() finds a floor by its place in the list. The style must be a
    // valid index of the bodies and heads; only the gun wraps round, so style 4 with three guns
    // would take gun 1.
    game::CopFigure floorWithCop(int index, int style) {
        SceneObject& root = scene.createObject("Floor " + std::to_string(index + 1));
        root.setPosition({0.0f, 2.5f * static_cast<float>(index), 0.0f});
        floors.push_back(FloorFigure::build(scene, root));
        floors.back().nameplate->text = root.name();
        game::CopFigure cop = game::CopFigure::build(scene, *floors.back().copRoot);
        cop.bodies[static_cast<std::size_t>(style)]->setActive(true);
        cop.heads[static_cast<std::size_t>(style)]->setActive(true);
        cop.guns[static_cast<std::size_t>(style) % cop.guns.size()]->setActive(true);
        return cop;
    }

    // Places a zombie by world x and depth on a floor that floorWithCop has already added. It
    // hangs under that floor's zombie parent, but the parent's offset does not shift it.
    game::ZombieFigure zombie(int floor, game::ZombieKind kind, float x, float depth) {
        SceneObject& root = scene.createObject("Zombie", floors[static_cast<std::size_t>(floor)].zombieParent);
        root.setLocalRotation(figure_test::yaw(-90.0f));  // as the spawner turns them, toward the cop
        root.setPosition({x, 2.5f * static_cast<float>(floor), depth});
        return game::ZombieFigure::build(scene, root, kind);
    }

    // Writes the picture the renderer drew last, so frame() has to be called first. A failed write
    // fails the test but lets it go on.
    std::string save(const std::string& name) {
        const std::filesystem::path folder = test::pictureFolder("art");
        const std::string path = (folder / name).string();
        EXPECT_TRUE(renderer.screenshot(path));
        std::cout << "sample picture: " << path << '\n';
        return path;
    }

    Camera* camera = nullptr;
    std::vector<FloorFigure> floors;
};

}  // namespace

TEST_F(FloorFigureSampleTest, TheFloorFightReadsAtAGlance) {
    using game::ZombieKind;
    game::CopFigure first = floorWithCop(0, 0);
    game::CopFigure second = floorWithCop(1, 1);
    second.glasses[1]->setActive(true);
    // The two plates are switched as a pair, to keep one look at a time.
    floors[1].upgradeAvailable->setActive(false);
    floors[1].upgradeNonavailable->setActive(true);
    floors[1].rankText->text = "Rank 3";
    SceneObject& lockedRoot = scene.createObject("LockedRoom");
    // Two floors of 2.5 each end at 5, so the locked room sits right on top of the second.
    lockedRoot.setPosition({0.0f, 5.0f, 0.0f});
    game::LockedFloorFigure::build(scene, lockedRoot);

    game::ZombieFigure fighter = zombie(0, ZombieKind::Shambler, -2.3f, -0.1f);
    game::ZombieFigure dying = zombie(0, ZombieKind::OfficeWorker, 0.2f, 0.2f);
    zombie(0, ZombieKind::HardHat, 1.7f, -0.3f);
    zombie(0, ZombieKind::Hulk, 3.1f, 0.1f);
    zombie(1, ZombieKind::FatOne, -0.6f, 0.0f);
    zombie(1, ZombieKind::HoodieRunner, 1.1f, 0.3f);
    zombie(1, ZombieKind::BloodyNurse, 2.7f, -0.2f);
    SceneObject& bullet = scene.createObject("Bullet");
    game::BulletFigure::build(scene, bullet);

    fighter.animator->setBool("Melee", true);
    SceneObject& reward = dying.rewardText->object();
    // Taken once, in world units: the first cop does not turn or move during the fight, and the
    // bullet has no parent.
    const glm::vec3 muzzle = first.gunpoint->position();
    constexpr float frameTime = 1.0f / 60.0f;
    // The events are timed backward from the last frame, 59, because only that one is drawn: the
    // death has half a second to play, the fighter's blood eight steps to spread, and the shot
    // three steps, short enough for its flash to be still lit.
    for (int i = 0; i < 60; ++i) {
        if (i == 30) {
            dying.animator->setBool("Dead", true);
            dying.blood->emit(game::ZombieFigure::bloodPerHit);
            reward.setActive(true);
        }
        // Frames 31 to 59 raise the text 29 times, 7.25 in its parent's units; the check at the
        // end makes sure that this leaves it below 2.3 in the world.
        if (i > 30) reward.setLocalPosition(reward.localPosition() + glm::vec3(0.0f, 0.25f, 0.0f));
        if (i == 52) fighter.blood->emit(game::ZombieFigure::bloodPerHit);
        if (i == 57) second.animator->setTrigger("Shoot");
        // At frame 59 the bullet is 0.12 + 4 * 0.35 = 1.52 ahead of the muzzle, well out in the
        // room.
        if (i >= 55) bullet.setPosition(muzzle + glm::vec3(0.12f + 0.35f * static_cast<float>(i - 55), 0.0f, 0.0f));
        scene.step(frameTime);
    }
    const Pixels shot = frame();
    save("floor-fight.png");

    // The sample lies 0.06 past the gunpoint, where the barrel has already ended, so the
    // brightness has to come from the flash. Red and green add up to 2 at most.
    const Color flash = at(shot, camera->worldToScreen(second.gunpoint->position() + glm::vec3(0.06f, 0.0f, 0.0f)));
    EXPECT_GT(flash.r + flash.g, 1.4f) << "the second cop's muzzle flashes";
    const Color slug = at(shot, camera->worldToScreen(bullet.position()));
    EXPECT_GT(slug.r + slug.g, 1.6f) << "the bullet glows";
    int rewardInk = 0;
    const glm::vec3 text = reward.position();
    for (float x = -0.3f; x <= 0.3f; x += 0.02f)
        if (at(shot, camera->worldToScreen(text + glm::vec3(x, 0.0f, 0.0f)))
                .isNear(Color::fromBytes(196, 244, 70), 0.1f))
            ++rewardInk;
    EXPECT_GT(rewardInk, 3) << "the reward can be read";
    EXPECT_LT(text.y, 2.3f) << "still inside its floor";

    // The tutorial's veil over the same fight, and the upgrade popup's close-up of the second cop.
    floors[0].trainingHand->setActive(true);
    floors[0].trainingOverlay->setActive(true);
    // The veil belongs to the first floor and the close-up to the second, so one picture shows
    // both.
    floors[1].copCamera->setActive(true);
    scene.step(frameTime);
    // Its pixels are not looked at here, but the call draws the picture that save writes next.
    frame();
    save("floor-fight-hint.png");
}
