/*
 * Presses a button that stands in the world, not in the overlay, by feeding touches and stepping
 * the scene. A touch takes effect in the step that follows it, so press and release each run one
 * step, and consumedThisFrame then tells about that very touch. The tests follow who gets a press:
 * the button, an overlay element, or the game when nothing consumes it.
 */
#include <gtest/gtest.h>

#include "platform/drawing/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/overlay/EventSystem.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/WorldButton.hpp"
#include "platform/physics/Collider.hpp"
#include "support/DrawingFixture.hpp"
#include "support/FrameTime.hpp"

using namespace engine;
using drawing_test::screenOf;

namespace {

using test::kFrame;

// The side camera of the building and, at the world origin, a pressable plate whose tap volume
// sits on a child, as a floor's upgrade plate has it.
class WorldButtonTest : public drawing_test::DrawingTest {
protected:
    WorldButtonTest() {
        sideCamera().object().setTag(Camera::mainTag);
        SceneObject& plate = scene.createObject("UpgradePlate");
        // A resting scale other than 1 shows that the held look multiplies the plate's own scale
        // and that letting go restores it. It also doubles the child's volume to 2 x 1 x 0.4 in
        // the world.
        plate.setLocalScale(glm::vec3(2.0f));
        button = &plate.addComponent<WorldButton>();
        button->onClick.add([this] { ++clicks; });
        scene.createObject("TapVolume", &plate).addComponent<Collider>(Collider::Box{{1.0f, 0.5f, 0.2f}, {}});
    }

    void press(glm::vec2 point) {
        scene.system<engine::Input>().feedTouchDown(0, point);
        scene.step(kFrame);
    }
    void release(glm::vec2 point) {
        scene.system<engine::Input>().feedTouchUp(0, point);
        scene.step(kFrame);
    }

    EventSystem& events = scene.system<EventSystem>();
    WorldButton* button = nullptr;
    int clicks = 0;
    // The volume reaches 1 to each side and 0.5 up and down from the origin, so this point falls
    // on it and the next one well outside.
    const glm::vec2 onPlate = screenOf({0.3f, 0.2f});
    const glm::vec2 offPlate = screenOf({3.0f, 3.0f});
};

}  // namespace

TEST_F(WorldButtonTest, APressAndAReleaseOnItClickItAndThePressIsNotATap) {
    press(onPlate);
    EXPECT_TRUE(events.consumedThisFrame()) << "the game does not take the press for a tap";
    EXPECT_EQ(events.currentSelected(), &button->object());
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->object().localScale(), glm::vec3(2.0f * button->pressedScale)) << "it shows it is held";
    EXPECT_EQ(clicks, 0);

    release(onPlate);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(events.consumedThisFrame()) << "nor its release";
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(button->object().localScale(), glm::vec3(2.0f));
}

TEST_F(WorldButtonTest, AReleaseElsewhereDoesNotClick) {
    press(onPlate);
    // The finger slides off in a step of its own, so the drag is handled before the release.
    scene.system<engine::Input>().feedTouchMove(0, offPlate);
    scene.step(kFrame);
    release(offPlate);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->object().localScale(), glm::vec3(2.0f));

    press(offPlate);
    release(onPlate);
    EXPECT_EQ(clicks, 0) << "a press that began elsewhere";
    EXPECT_FALSE(events.consumedThisFrame()) << "that press was the game's";
}

TEST_F(WorldButtonTest, ARefusingButtonLeavesThePressToTheGame) {
    button->interactable = false;
    press(onPlate);
    EXPECT_FALSE(events.consumedThisFrame());
    // It is not even selected: the press passes as if no button were there.
    EXPECT_EQ(events.currentSelected(), nullptr);
    EXPECT_FALSE(button->isPressed());
    release(onPlate);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WorldButtonTest, OnlyTheNearestVolumeCounts) {
    // A floor's tap volume in front of the plate: the press goes to the game.
    SceneObject& wall = scene.createObject("Wall");
    // The wall's front face is at z = -1.1 and the plate's volume begins at z = -0.2, so the wall
    // is met first. It has no button, and the search does not go on to the plate behind it.
    wall.setPosition({0.0f, 0.0f, -1.0f});
    wall.addComponent<Collider>(Collider::Box{{4.0f, 4.0f, 0.2f}, {}});
    press(onPlate);
    EXPECT_FALSE(events.consumedThisFrame());
    release(onPlate);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WorldButtonTest, AnOverlayElementInFrontTakesThePress) {
    SceneObject& panel = element(overlayRoot(), "Panel", {0, 0, 540, 960});
    panel.addComponent<Image>();
    press(onPlate);
    // The panel has no button of its own, yet it is selected and the plate behind it stays
    // untouched.
    EXPECT_EQ(events.currentSelected(), &panel);
    EXPECT_FALSE(button->isPressed());
    release(onPlate);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WorldButtonTest, DisablingAHeldButtonPutsItBackAtRest) {
    press(onPlate);
    button->setEnabled(false);
    // Checked with no step in between: disabling lets go by itself, and the later release finds no
    // press to complete.
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(button->object().localScale(), glm::vec3(2.0f));
    release(onPlate);
    EXPECT_EQ(clicks, 0);
}
