/*
 * Adds cameras, sound and a fully wired HUD to the headless building, then plays a user's fingers
 * on it. The constructor makes the widgets first, connects them to the UIManager while that is
 * inactive, and wakes it last, so the HUD never starts with parts missing. The input helpers feed
 * touches into the scene's Input and step a frame after each change, so the game meets them as it
 * would in play. ScreenOf ties the two sides together by turning a world point into the pixel to
 * touch.
 */
#include "support/HudFixture.hpp"

#include <cstdint>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Overlay.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/physics/Collider.hpp"
#include "sounds/AudioManager.hpp"
#include "ui/ButtonPulse.hpp"
#include "ui/UIManager.hpp"
#include "ui/UpgradePopup.hpp"

namespace test {

using engine::SceneObject;

namespace {

// The camera's orthographic size of 5 is half the visible height, so 960 pixels cover 10 units.
constexpr float kPixelsPerUnit = 96.0f;
const glm::vec2 kScreenCentre{270.0f, 480.0f};

// Anchor and pivot both sit at the lower left, so `corner` is simply the distance in pixels from
// the parent's lower-left corner to the widget's own.
SceneObject& widget(engine::Scene& scene, SceneObject& parent, const char* name, glm::vec2 corner = {0.0f, 0.0f},
                    glm::vec2 size = {100.0f, 40.0f}, bool active = true) {
    SceneObject& object = scene.createObject(name, &parent);
    auto& rect = object.addComponent<engine::Widget>();
    rect.setAnchor({0.0f, 0.0f});
    rect.pivot = {0.0f, 0.0f};
    rect.offset = corner;
    rect.size = size;
    object.setActive(active);
    return object;
}

engine::Text& text(engine::Scene& scene, SceneObject& parent, const char* name) {
    return widget(scene, parent, name).addComponent<engine::Text>();
}

}  // namespace

// The camera's start maps to the screen centre, and each unit away from it adds 96 pixels. World
// (1, 1) gives 270 + 96 = 366 across and 480 - 2 * 96 = 288 up. The result is off once the camera
// has moved.
glm::vec2 HudFixture::ScreenOf(glm::vec2 world) {
    return kScreenCentre + kPixelsPerUnit * (world - glm::vec2(kCameraStart.x, kCameraStart.y));
}

HudFixture::HudFixture() {
    // The huge attack delay keeps cops from firing by themselves, so their shots do not mix with
    // what a test does by tapping.
    Build(SettingsWith({{"CopAttackDelay", 1000}}));

    camera = &scene.createObject("CameraGameField");
    camera->setTag(engine::Camera::mainTag);
    camera->setPosition(kCameraStart);
    camera->addComponent<engine::Camera>().orthographicSize = 5.0f;
    bossCamera = &scene.createObject("CameraBoss");
    bossCamera->setPosition({0.0f, 20.0f, -200.0f});
    bossCamera->addComponent<engine::Camera>().orthographicSize = 5.0f;
    bossCamera->setActive(false);

    SceneObject& sound = scene.createObject("AudioManager");
    // Inactive until the source and the clip are set, so the component wakes with both in place.
    sound.setActive(false);
    audio = &sound.addComponent<game::AudioManager>();
    audio->_sounds = &sound.addComponent<engine::AudioSource>();
    // Half the default sample rate gives half a second of samples. They are all zero, so the clip
    // has a real length but makes no sound.
    const auto reload = static_cast<std::size_t>(0.5f * engine::AudioClip::kDefaultSampleRate);
    audio->_sniperShot = std::make_shared<const engine::AudioClip>("sniper", std::vector<std::int16_t>(reload, 0));
    sound.setActive(true);

    overlay = &scene.createObject("Overlay");
    overlay->addComponent<engine::Overlay>();
    money = &text(scene, *overlay, "Money");
    level = &text(scene, *overlay, "Level");
    levelUpFilling = &widget(scene, *overlay, "LevelUpFilling").addComponent<engine::Image>();
    damageDuration = &text(scene, *overlay, "DoubleDamageDuration");
    damageBar = &widget(scene, *overlay, "DoubleDamageBar").addComponent<engine::Image>();
    damageActive = &widget(scene, *overlay, "DoubleDamageActive");
    damageInactive = &widget(scene, *overlay, "DoubleDamageInactive");
    darkening = &widget(scene, *overlay, "AdditionalBackground", {0.0f, 0.0f}, {540.0f, 960.0f}, false);
    // Subtracting half the size centres the button on levelUpPoint: the corner is (95 - 75, 380 -
    // 40) = (20, 340), and the button reaches to (170, 420). Change the size and this offset
    // together.
    SceneObject& button = widget(scene, *overlay, "LevelUp", levelUpPoint - glm::vec2(75.0f, 40.0f), {150.0f, 80.0f});
    levelUpImage = &button.addComponent<engine::Image>();
    levelUp = &button.addComponent<engine::Button>();
    levelUpPulse = &button.addComponent<game::ButtonPulse>();
    levelUpHand = &widget(scene, *overlay, "LevelUpTrainingHand", {0.0f, 0.0f}, {60.0f, 60.0f}, false);
    SceneObject& instantMoney = widget(scene, *overlay, "InstantMoneyPopUp", {0.0f, 0.0f}, {540.0f, 960.0f}, false);
    instantMoneyPopUp = &instantMoney;
    instantMoneyValue = &text(scene, instantMoney, "Value");
    adNotReady = &text(scene, *overlay, "AdNotReady");
    // The text helper makes its widget active, so this one has to be hidden afterwards.
    adNotReady->object().setActive(false);
    SceneObject& popup = widget(scene, *overlay, "UpgradePopup", {0.0f, 0.0f}, {540.0f, 960.0f}, false);
    upgradePopup = &popup.addComponent<game::UpgradePopup>();

    SceneObject& hud = scene.createObject("UIManager", overlay);
    // Stays inactive until every part below is assigned and the click handler is added.
    hud.setActive(false);
    ui = &hud.addComponent<game::UIManager>();
    ui->Camera()._bossCamera = bossCamera;
    game::HudValues::Parts& values = ui->Values().parts;
    values.money = money;
    values.level = level;
    values.levelUp = levelUp;
    values.levelUpFilling = levelUpFilling;
    values.levelUpTrainingHand = levelUpHand;
    values.additionalBackground = darkening;
    // Filled by position: duration text, bar, active picture, inactive picture.
    values.doubleDamage = {damageDuration, damageBar, damageActive, damageInactive};
    // The same darkening object serves the boss part and the values part, so a change made by one
    // is seen by the other.
    ui->Boss().parts.additionalBackground = darkening;
    game::HudPopups::Parts& popups = ui->Popups().parts;
    popups.upgradePopup = upgradePopup;
    popups.instantMoneyPopUp = instantMoneyPopUp;
    popups.instantMoneyValue = instantMoneyValue;
    popups.adNotReady = adNotReady;
    // Connects the button to the HUD's own LevelUp, so a Tap on levelUpPoint goes the whole way
    // from input to upgrade.
    levelUp->onClick.add([this] { ui->Values().LevelUp(); });
    hud.setActive(true);
    StepHud();  // the HUD starts
}

void HudFixture::StepHud(int frames) {
    for (int i = 0; i < frames; ++i) scene.step(kHudFrame);
}

// The press gets a frame of its own before the first move, so the whole drag takes `frames` + 1
// frames. From (100, 100) with a movement of (0, 10) and 3 frames, the finger ends at (100, 130)
// after 4. With 0 frames it is only a press.
void HudFixture::Drag(glm::vec2 point, glm::vec2 movement, int frames) {
    scene.system<engine::Input>().feedTouchDown(0, point);
    StepHud();
    for (int i = 0; i < frames; ++i) {
        point += movement;
        scene.system<engine::Input>().feedTouchMove(0, point);
        StepHud();
    }
}

// Releases the finger at its last known position, so lifting adds no movement to the drag.
void HudFixture::Lift() {
    scene.system<engine::Input>().feedTouchUp(0, scene.system<engine::Input>().touch(0).position);
    StepHud();
}

// Feeds finger and pointer alike, so code reading either one sees the tap. Press and release fall
// in separate frames; a tap therefore costs 2 frames, or 1/8 s.
void HudFixture::Tap(glm::vec2 point) {
    scene.system<engine::Input>().feedTouchDown(0, point);
    scene.system<engine::Input>().feedPointerDown(point);
    StepHud();
    scene.system<engine::Input>().feedTouchUp(0, point);
    scene.system<engine::Input>().feedPointerUp(point);
    StepHud();
}

// The nesting makes a tap on the volume climb through Interior and Room to reach the floor. The
// volume sits half a unit behind the floor's root, so zombies at the root's depth are nearer to
// the camera.
void HudFixture::AddTapVolume(game::Lane& floor) {
    SceneObject& room = scene.createObject("Room", &floor.object());
    SceneObject& interior = scene.createObject("Interior", &room);
    SceneObject& volume = scene.createObject("TapVolume", &interior);
    volume.setTag("Lane");
    volume.setLocalPosition({0.0f, 1.25f, 0.5f});
    volume.addComponent<engine::Collider>(engine::Collider::Box{{8.0f, 2.5f, 0.5f}, {}}).setContactMask(0);
}

// Placed at z = 0, the plane ScreenOf is worked out for, so tapping ScreenOf(world) aims at the
// sphere's centre while the camera is at its start. The radius of 0.35 leaves about 33 pixels of
// room around it.
SnipeTarget& HudFixture::AddZombieAt(glm::vec2 world, bool eventZombie) {
    SceneObject& body = scene.createObject("Zombie");
    body.setTag("Zombie");
    body.setPosition({world.x, world.y, 0.0f});
    body.addComponent<engine::Collider>(engine::Collider::Sphere{0.35f, {}}).setContactMask(0);
    return body.addComponent<SnipeTarget>(eventZombie);
}

// Follows the building camera, which is placed at height 3, and not the boss room's.
float HudFixture::CameraY() const { return camera->position().y; }

}  // namespace test
