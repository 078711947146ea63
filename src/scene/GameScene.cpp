/*
 * Assembles the scene from parts built elsewhere and connects them. build() goes from the cameras
 * and the street to the interface, the services, the spawners and the building, and ends with the
 * game state, which receives the cameras and the boss room made before it. Where a component
 * should find its fields filled when it goes live, its object is switched off first, the fields
 * are set, and the object is switched on again. Button clicks reach the components through small
 * handlers that refer to scene objects, so those objects have to live as long as the buttons.
 */
#include "scene/GameScene.hpp"

#include "actors/BulletSpawner.hpp"
#include "actors/ZombieSpawner.hpp"
#include "audio/AudioManager.hpp"
#include "bonuses/BonusSpawner.hpp"
#include "core/BuildSettings.hpp"
#include "core/GameManager.hpp"
#include "core/HouseAds.hpp"
#include "core/Settings.hpp"
#include "events/RunningManManager.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/services/HouseAdService.hpp"
#include "scene/ActorTemplates.hpp"
#include "scene/DrawOrder.hpp"
#include "scene/GameSounds.hpp"
#include "scene/HudLayout.hpp"
#include "scene/NightSky.hpp"
#include "scene/OffscreenCulling.hpp"
#include "scene/ShapeKit.hpp"
#include "services/AdManager.hpp"
#include "services/FacebookManager.hpp"
#include "tutorial/TrainingManager.hpp"
#include "ui/Quitter.hpp"
#include "ui/SettingsPopup.hpp"
#include "ui/UIManager.hpp"
#include "ui/UpgradePopup.hpp"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;

// The night behind the building and the street it stands on.
constexpr Color kSky = Color::fromBytes(22, 27, 46);
constexpr Color kBossFloor = Color::fromBytes(40, 44, 40);
constexpr Color kGround = Color::fromBytes(46, 40, 36);
constexpr Color kKerb = Color::fromBytes(82, 76, 70);
constexpr Color kSkyline = Color::fromBytes(30, 36, 60);

constexpr float kCameraDistance = 10.0f;
// Half of what a camera shows from top to bottom, in world units: both cameras see a height of 16.
// The night sky is built for the same value, so it follows a change made here.
constexpr float kViewHalfHeight = 8.0f;

// Plain pointers to the two camera objects, which the scene creates. The game state gets both, the
// interface only the boss camera.
struct Cameras {
    SceneObject* gameField = nullptr;
    SceneObject* boss = nullptr;
};

// The building seen from the side, its ground floor near the bottom of the screen; the boss
// room seen from above, off until a fight starts.
Cameras buildCameras(engine::Scene& scene, float laneSpacing) {
    Cameras cameras;
    SceneObject& field = scene.createObject("CameraGameField");
    field.setTag(engine::Camera::mainTag);
    // The height follows the floor spacing, so the same floors stay in view when the spacing
    // changes a little. With a spacing of 3, for example, the camera stands at y = 6.6 and sees
    // from -1.4 to 14.6.
    field.setLocalPosition({0.0f, laneSpacing * 2.2f, -kCameraDistance});
    auto& fieldCamera = field.addComponent<engine::Camera>();
    fieldCamera.orthographicSize = kViewHalfHeight;
    fieldCamera.background = kSky;
    NightSky::build(scene, field, kViewHalfHeight);
    // Before any floor: the looks it switches on are animated in the same frame.
    scene.createObject("OffscreenCulling").addComponent<OffscreenCulling>(fieldCamera);
    cameras.gameField = &field;

    SceneObject& boss = scene.createObject("CameraBoss");
    boss.setLocalPosition({0.0f, 20.0f, -200.0f});
    // A quarter turn about x swings the line of sight from +z to -y: from a height of 20 the
    // camera looks straight down on the point (0, 0, -200), with +z pointing up the screen. That
    // spot is far from the building, which stands around z = 0.
    boss.setLocalRotation(glm::quat(glm::vec3(glm::radians(90.0f), 0.0f, 0.0f)));
    auto& bossCamera = boss.addComponent<engine::Camera>();
    bossCamera.orthographicSize = kViewHalfHeight;
    bossCamera.background = kBossFloor;
    boss.setActive(false);
    cameras.boss = &boss;
    return cameras;
}

// The street below the building and the city's far towers behind it.
void buildSurroundings(engine::Scene& scene) {
    SceneObject& street = scene.createObject("Street");
    // Behind the rooms: the city's far towers; in front of nothing: the ground and its kerb.
    ShapeKit city(scene, street, draw_order::roomBack - 10);
    const struct { float x, width, height; } towers[] = {
        {-7.5f, 3.0f, 14.0f}, {-5.2f, 2.2f, 9.0f}, {5.4f, 2.6f, 12.0f}, {7.6f, 3.2f, 17.0f},
    };
    // Half the height less 0.2 puts the foot of each tower at y = -0.2, whatever its height: the
    // first one is centred at 6.8 and reaches from -0.2 to 13.8. The ground (-2.2 + 2.0) and the
    // kerb (-0.32 + 0.12) have their top edges at the same -0.2, so no sky shows between them and
    // the towers.
    for (const auto& tower : towers)
        city.rect("Tower", {tower.x, tower.height * 0.5f - 0.2f}, {tower.width, tower.height}, kSkyline);
    ShapeKit ground(scene, street, draw_order::roomBack - 5);
    ground.rect("Ground", {0.0f, -2.2f}, {40.0f, 4.0f}, kGround);
    ground.rect("Kerb", {0.0f, -0.32f}, {40.0f, 0.24f}, kKerb);
}

// Hides the popup without destroying it, so the pointers to it held by the interface stay good and
// it can be shown again. The handler keeps a reference to the popup, not a copy.
void hideOnClick(engine::Button& button, SceneObject& popup) {
    button.onClick.add([&popup] { popup.setActive(false); });
}

// Gives the interface its popups and binds their buttons. The handlers capture the components
// themselves and never `hud`, which is a local of buildInterface() and is gone by the time a
// button is pressed.
void wirePopups(UIManager& ui, const HudLayout::Parts& hud) {
    UpgradePopup& upgrade = *hud.upgradePopup.popup;
    ui._upgradePopup = &upgrade;
    hud.upgradePopup.upgrade->onClick.add([&upgrade] { upgrade.Upgrade(); });
    hud.upgradePopup.cancel->onClick.add([&upgrade] { upgrade.Cancel(); });

    const SettingsPopupLayout& settings = hud.settingsPopup;
    ui._settingsPopup = &settings.popup->object();
    // The sound component is made after the interface: it is looked up when a switch is pressed.
    engine::Scene& scene = ui.scene();
    settings.music->onClick.add([&scene] {
        // With no sound component in the scene the press does nothing.
        if (AudioManager* audio = AudioManager::Instance(scene)) audio->MuteMusic();
    });
    settings.sound->onClick.add([&scene] {
        if (AudioManager* audio = AudioManager::Instance(scene)) audio->MuteSounds();
    });
    settings.privacyPolicy->onClick.add([&ui] { ui.OpenPrivacyPolicy(); });
    settings.termsOfService->onClick.add([&ui] { ui.OpenTermsOfService(); });
    hideOnClick(*settings.close, settings.popup->object());
#ifdef DEADRISE_DEVELOPER_BUILD
    // The cheat button gets its action here only in a developer build.
    SettingsPopup& cheats = *settings.popup;
    settings.cheat->onClick.add([&cheats] { cheats.AddMoneyForCheaters(); });
#endif

    const QuitPopupLayout& quit = hud.quitPopup;
    ui._quitPopUp = quit.root;
    Quitter& quitter = *quit.quitter;
    quit.quit->onClick.add([&quitter] { quitter.AppQuit(); });
    hideOnClick(*quit.stay, *quit.root);
    hideOnClick(*quit.close, *quit.root);

    ui._instantMoneyPopUp = hud.instantMoneyPopup.root;
    ui._instantMoneyValue = hud.instantMoneyPopup.message;
    ui._doubleDamagePopUp = hud.doubleDamagePopup.root;
    ui._doubleIncomePopUp = hud.doubleIncomePopup.root;
    // The root hidden here is the same object the interface was given above, so closing a popup
    // undoes exactly what showing it did.
    for (const BonusPopupLayout* popup : {&hud.instantMoneyPopup, &hud.doubleDamagePopup, &hud.doubleIncomePopup})
        hideOnClick(*popup->close, *popup->root);
}

// Hands the interface the widgets it updates and routes the HUD's buttons back to its methods.
// Both bonus buttons fill the same set of five fields, so a new part of one needs its twin in the
// other. The floor buttons share one method: true goes up, false goes down.
void wireHud(UIManager& ui, const HudLayout::Parts& hud) {
    ui._money = hud.money;
    ui._level = hud.level;
    ui._welcomeScreen = hud.welcomeScreen;
    ui._levelUp = hud.levelUp;
    ui._levelUpFilling = hud.levelUpFilling;
    ui._levelUpTrainingHand = hud.levelUpTrainingHand;
    ui._additionalBackground = hud.additionalBackground;
    ui._adNotReady = hud.adNotReady;
    ui._bossButton = hud.bossButton;
    ui._escapeTimer = hud.escapeTimer;
    ui._bossTrainingHand = hud.bossTrainingHand;
    ui._doubleDamageButton = hud.doubleDamage.button;
    ui._doubleDamageActive = hud.doubleDamage.active;
    ui._doubleDamageInactive = hud.doubleDamage.inactive;
    ui._doubleDamageDurationImage = hud.doubleDamage.durationImage;
    ui._doubleDamageDuration = hud.doubleDamage.duration;
    ui._doubleIncomeButton = hud.doubleIncome.button;
    ui._doubleIncomeActive = hud.doubleIncome.active;
    ui._doubleIncomeInactive = hud.doubleIncome.inactive;
    ui._doubleIncomeDurationImage = hud.doubleIncome.durationImage;
    ui._doubleIncomeDuration = hud.doubleIncome.duration;

    hud.levelUp->onClick.add([&ui] { ui.LevelUp(); });
    hud.settings->onClick.add([&ui] { ui.ShowSettingsPopUp(); });
    hud.floorUp->onClick.add([&ui] { ui.SwitchLane(true); });
    hud.floorDown->onClick.add([&ui] { ui.SwitchLane(false); });
    hud.doubleDamage.press->onClick.add([&ui] { ui.ShowDamagePopUp(); });
    hud.doubleIncome.press->onClick.add([&ui] { ui.ShowIncomePopUp(); });
}

// The HUD comes first because the interface needs pointers to its widgets. The object stays off
// until both wiring steps are done, so the interface does not go live with half of its fields
// empty. The pointers copied from `hud` outlast it, as they lead to objects of the scene.
UIManager& buildInterface(engine::Scene& scene, const GameContext& context, const Cameras& cameras) {
    const HudLayout::Parts hud = HudLayout::build(scene, context.settings);
    SceneObject& object = scene.createObject("UIManager");
    object.setActive(false);
    UIManager& ui = object.addComponent<UIManager>();
    ui._settings = context.settings;
    ui._bossCamera = cameras.boss;
    wireHud(ui, hud);
    wirePopups(ui, hud);
    object.setActive(true);
    return ui;
}

// The object is already on when the component is added, so a field set on the returned reference,
// such as the ad service, is filled only after that. A component that needs its fields from the
// moment it goes live should be built with its object switched off, as the builders below do.
template <class T>
T& addManager(engine::Scene& scene, const char* name) {
    return scene.createObject(name).addComponent<T>();
}

void buildAnalytics(engine::Scene& scene, const GameContext& context) {
    SceneObject& object = scene.createObject("FacebookManager");
    object.setActive(false);
    object.addComponent<FacebookManager>(context.clock)._service = context.analytics;
    object.setActive(true);
}

// The sounds are wired before the object is switched on, so the component has its clips when it
// goes live.
void buildAudio(engine::Scene& scene) {
    SceneObject& object = scene.createObject("AudioManager");
    object.setActive(false);
    GameSounds::shared().wire(object.addComponent<AudioManager>());
    object.setActive(true);
}

// Both spawners are switched on before the generator, so they are in the scene by the time it
// starts to make floors. The generator takes the settings itself and also passes them into the two
// floor templates, so all three work from the same balance data.
LaneGenerator& buildBuilding(engine::Scene& scene, const GameContext& context) {
    SceneObject& spawnerObject = scene.createObject("ZombieSpawner");
    spawnerObject.setActive(false);
    ZombieSpawner& spawner = spawnerObject.addComponent<ZombieSpawner>();
    spawner._zombieTemplates = ActorTemplates::zombies();
    spawner._typesOfZombiesPerLane = 2;  // two kinds on every floor: a livelier crowd
    spawnerObject.setActive(true);

    SceneObject& bulletObject = scene.createObject("BulletSpawner");
    bulletObject.setActive(false);
    bulletObject.addComponent<BulletSpawner>()._bulletTemplate = ActorTemplates::bullet();
    bulletObject.setActive(true);

    SceneObject& buildingObject = scene.createObject("LaneGenerator");
    buildingObject.setActive(false);
    LaneGenerator& generator = buildingObject.addComponent<LaneGenerator>();
    generator._settings = context.settings;
    generator._laneTemplate = ActorTemplates::floor(context.settings);
    generator._lockedLaneTemplate = ActorTemplates::lockedFloor(context.settings);
    buildingObject.setActive(true);
    return generator;
}

// The boss room is built by its own fight; until then an empty, inactive room stands in.
SceneObject& buildBossRoom(engine::Scene& scene) {
    SceneObject& room = scene.createObject("BossRoom");
    room.setActive(false);
    return room;
}

// The store and the clock go in through the constructor; the settings, the cameras and the room
// are fields, set while the object is still off.
void buildGameState(engine::Scene& scene, const GameContext& context, const Cameras& cameras, SceneObject& bossRoom) {
    SceneObject& object = scene.createObject("GameManager");
    object.setActive(false);
    GameManager& game = object.addComponent<GameManager>(context.store, context.clock);
    game._settings = context.settings;
    game.CameraGameField = cameras.gameField;
    game.CameraBoss = cameras.boss;
    game.BossRoom = &bossRoom;
    object.setActive(true);
}

}  // namespace

void GameScene::build(engine::Scene& scene, const GameContext& context) {
    // The settings are read here at once, so `context.settings` must not be null. The ad service,
    // by contrast, may be.
    const Cameras cameras = buildCameras(scene, context.settings->LaneSpacing());
    buildSurroundings(scene);
    // The interface first: it must have started when the saved game's money is shown.
    buildInterface(scene, context, cameras);
    buildAudio(scene);
    addManager<AdManager>(scene, "AdManager")._service = context.ads;
    buildAnalytics(scene, context);
    addManager<TrainingManager>(scene, "TrainingManager");
    addManager<BonusSpawner>(scene, "BonusSpawner");
    addManager<RunningManManager>(scene, "RunningManManager");
    buildBuilding(scene, context);
    SceneObject& bossRoom = buildBossRoom(scene);
    buildGameState(scene, context, cameras, bossRoom);
}

// Puts the house ads on an object of their own and returns the service, so that the caller can
// pass it on. The timings are filled by position: length of an ad, wait before the first one, wait
// before the next. Keep that order.
engine::HouseAdService& GameScene::buildHouseAds(engine::Scene& scene, engine::HouseAdMode mode) {
    const auto build = BuildSettings::Load();
    const engine::HouseAdService::Timings timings{build->AdSeconds(), build->AdFirstReadySeconds(),
                                                  build->AdReadyAgainSeconds()};
    return scene.createObject("HouseAds").addComponent<engine::HouseAdService>(mode, timings, HouseAds::Load()->Cards());
}

}  // namespace game
