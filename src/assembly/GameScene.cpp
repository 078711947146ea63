#include "assembly/GameScene.hpp"

#include <functional>
#include <memory>
#include <utility>

#include "actors/BulletSpawner.hpp"
#include "actors/ZombieSpawner.hpp"
#include "sounds/AudioManager.hpp"
#include "bonuses/BonusSpawner.hpp"
#include "bonuses/ExtraBonusDrops.hpp"
#include "core/BuildSettings.hpp"
#include "core/GameManager.hpp"
#include "core/HouseAds.hpp"
#include "core/Palette.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "events/RunningManManager.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/services/HouseAdService.hpp"
#include "assembly/ActorTemplates.hpp"
#include "assembly/BossRoomLayout.hpp"
#include "siege/BossRoom.hpp"
#include "figures/DrawOrder.hpp"
#include "sounds/GameSounds.hpp"
#include "layouts/BuildingEmblem.hpp"
#include "layouts/HudLayout.hpp"
#include "layouts/LevelUpBannerLayout.hpp"
#include "figures/NightSky.hpp"
#include "culling/OffscreenCulling.hpp"
#include "layouts/RestoreOfferPopupLayout.hpp"
#include "figures/ShapeKit.hpp"
#include "figures/StreetFigure.hpp"
#include "ads/AdManager.hpp"
#include "analytics/FacebookManager.hpp"
#include "tutorial/TapToShootTraining.hpp"
#include "tutorial/TrainingManager.hpp"
#include "ui/FullscreenSwitch.hpp"
#include "ui/Quitter.hpp"
#include "ui/RestoreOffer.hpp"
#include "ui/SettingsPopup.hpp"
#include "ui/TapFeedback.hpp"
#include "ui/UIManager.hpp"
#include "ui/UpgradePopup.hpp"

namespace game {
namespace {

using engine::SceneObject;

// The night behind the building and the street it stands on.

constexpr float kCameraDistance = 10.0f;

/// The building is seen between the HUD's two bands, at 60 pixels of the 540 x 960 screen a
/// world unit (a floor 150 pixels tall, the rooms 480 pixels wide).
constexpr float kPixelsPerUnit = 60.0f;
constexpr float kViewPixels = 960.0f - HudLayout::topBandHeight - HudLayout::bottomBandHeight;
constexpr float kViewHalfHeight = 0.5f * kViewPixels / kPixelsPerUnit;
constexpr float kViewHalfWidth = 0.5f * 540.0f / kPixelsPerUnit;
/// The starting view shows this much of the street below the ground floor's slab: the pavement
/// where the chase runs, with room under the pack's feet, so that it never runs under the
/// bottom band's buttons.
constexpr float kViewBottomAtStart = -2.6f;
/// The night sky is drawn for a view 8 units tall from its middle: lowered so that its moon
/// stands in the upper part of this shorter view.
constexpr float kSkyHalfHeight = 8.0f;

/// The falling icons are drawn and fall in pixels of the 540 x 960 screen: a pixel is this many
/// world units at the building camera.
constexpr float kWorldUnitsPerPixel = 1.0f / kPixelsPerUnit;
/// The icons of the HUD fall between the camera and the building.
constexpr float kBonusScreenDistance = 5.0f;

struct Cameras {
    SceneObject* gameField = nullptr;
    SceneObject* boss = nullptr;
    SceneObject* bonusScreen = nullptr;  // the HUD's element in the world, riding with the camera
};

// A node in pixels of the screen: its children are drawn and fall as the HUD's widgets would.
SceneObject& pixelNode(engine::Scene& scene, const char* name, SceneObject* parent, glm::vec3 at) {
    SceneObject& node = scene.createObject(name, parent);
    node.setLocalPosition(at);
    node.setLocalScale({kWorldUnitsPerPixel, kWorldUnitsPerPixel, 1.0f});
    return node;
}

// The boss room seen from above, off until a fight starts. The rig ("CameraBoss") stands upright
// over the room, so the HUD pans it along the world's x and z at a fixed height; the camera below
// it looks down and is the main camera (taps are cast from it) while the fight is on.
SceneObject& buildBossCamera(engine::Scene& scene) {
    SceneObject& rig = scene.createObject("CameraBoss");
    rig.setLocalPosition(BossRoomLayout::centre + glm::vec3(0.0f, BossRoomLayout::cameraHeight, 0.0f));
    SceneObject& view = scene.createObject("BossCamera", &rig);
    view.setTag(engine::Camera::mainTag);
    view.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    auto& camera = view.addComponent<engine::Camera>();
    camera.orthographicSize = BossRoomLayout::viewHalfHeight;
    camera.background = palette::BossFloor;
    rig.setActive(false);
    return rig;
}

// The building seen from the side between the HUD's bands, the street at the bottom of the
// starting view; the boss room seen from above, off until a fight starts.
Cameras buildCameras(engine::Scene& scene) {
    Cameras cameras;
    SceneObject& field = scene.createObject("CameraGameField");
    field.setTag(engine::Camera::mainTag);
    field.setLocalPosition({0.0f, kViewBottomAtStart + kViewHalfHeight, -kCameraDistance});
    auto& fieldCamera = field.addComponent<engine::Camera>();
    fieldCamera.orthographicSize = kViewHalfHeight;
    fieldCamera.viewport = {0.0f, HudLayout::bottomBandHeight / 960.0f, 1.0f, kViewPixels / 960.0f};
    fieldCamera.background = palette::NightSky;
    const NightSky sky = NightSky::build(scene, field, kSkyHalfHeight);
    sky.sky->setLocalPosition(sky.sky->localPosition() - glm::vec3(0.0f, kSkyHalfHeight - kViewHalfHeight, 0.0f));
    // Before any floor: the looks it switches on are animated in the same frame.
    scene.createObject("OffscreenCulling").addComponent<OffscreenCulling>(fieldCamera);
    cameras.gameField = &field;
    // Its origin at the top edge of the view: icons fall from there down the screen.
    cameras.bonusScreen = &pixelNode(scene, "BonusScreen", &field, {0.0f, kViewHalfHeight, kBonusScreenDistance});

    cameras.boss = &buildBossCamera(scene);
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
    for (const auto& tower : towers)
        city.rect("Tower", {tower.x, tower.height * 0.5f - 0.2f}, {tower.width, tower.height}, palette::Skyline);
    ShapeKit ground(scene, street, draw_order::roomBack - 5);
    ground.rect("Ground", {0.0f, -2.2f}, {40.0f, 4.0f}, palette::Ground);
    ground.rect("Kerb", {0.0f, -0.32f}, {40.0f, 0.24f}, palette::Kerb);
}

// The running-man chase and the lone zombie: the stretch of street they cross, a little beyond
// both edges of the starting view, with the marker of that view and the volumes that take
// whatever walks on past the ends.
struct Street {
    static constexpr float feetY = -2.0f;     // the pavement, below the ground floor's slab
    static constexpr float endX = 5.4f;       // the ends, just out of the starting view
    static constexpr float destructorX = 7.4f;
    static constexpr float height = 2.4f;     // the street band the markers cover
    // The ends lean back, so that the pack spreads along the pavement's depth (and a little up
    // the street, farther back) rather than up the wall: their up is mostly the depth.
    static constexpr float endLeanDegrees = 76.0f;
    static constexpr int packSize = 3;
    static constexpr int zombieHealth = 2;
    // Seconds the "HELP!" banner stays up: long enough to read both its lines.
    static constexpr float reminderSeconds = 2.5f;
};

SceneObject& streetMarker(engine::Scene& scene, SceneObject& parent, const char* name, const char* tag,
                          glm::vec3 at, glm::vec3 size) {
    SceneObject& marker = scene.createObject(name, &parent);
    marker.setTag(tag);
    marker.setLocalPosition(at);
    auto& volume = marker.addComponent<engine::Collider>(engine::Collider::Box{size, {0.0f, 0.0f, 0.0f}});
    volume.setLayer(ActorTemplates::streetMarkerLayer);
    volume.setContactMask(~ActorTemplates::streetMarkerLayer);
    volume.rayTarget = false;  // nothing drawn: a tap on the street is for what walks there
    return marker;
}

void buildStreetEvents(engine::Scene& scene, const GameContext& context) {
    StreetFigure::build(scene, scene.createObject("StreetMarkings"));
    SceneObject& object = scene.createObject("RunningManManager");
    object.setActive(false);
    RunningManManager& chase = object.addComponent<RunningManManager>();
    chase._settings = context.settings;
    chase._runningMen = ActorTemplates::civilians();
    chase._eventZombies = ActorTemplates::eventZombies();
    // The sniper reloads for 0.8 s and a run across this street lasts under four seconds, of
    // which the pack is in view for about three: some ten shots in three runs at best. A pack
    // of three zombies of two points each (six shots) can be saved by a player who joins in
    // late, and the lone zombie falls in one crossing.
    chase._zombiesAmount = Street::packSize;
    chase._zombieHealth = Street::zombieHealth;
    chase._eventReminderDuration = Street::reminderSeconds;
    const glm::quat lean = glm::angleAxis(glm::radians(Street::endLeanDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
    for (auto [end, x] : {std::pair{&chase._position1, -Street::endX}, std::pair{&chase._position2, Street::endX}}) {
        SceneObject& node = scene.createObject(x < 0.0f ? "StreetEndLeft" : "StreetEndRight", &object);
        node.setLocalPosition({x, Street::feetY, 0.0f});
        node.setLocalRotation(lean);
        *end = &node;
    }
    // The starting view's street, behind every actor (see ActorTemplates::civilianVolumeDepth).
    const float depth = ActorTemplates::civilianVolumeDepth;
    const float bandY = Street::feetY + 0.8f;
    streetMarker(scene, object, "RunningManTrigger", "RunningManTrigger", {0.0f, bandY, 0.75f * depth},
                 {2.0f * kViewHalfWidth, Street::height, 0.25f * depth});
    for (const float x : {-Street::destructorX, Street::destructorX})
        streetMarker(scene, object, "Destructor", "Destructor", {x, bandY, 0.0f}, {1.0f, Street::height, 2.0f * depth});
    object.setActive(true);
}

// The settings' buttons click as the boss siege's do (below).
void onPress(engine::Button& button, std::function<void()> action);

void hideOnClick(engine::Button& button, SceneObject& popup) {
    button.onClick.add([&popup] { popup.setActive(false); });
}

// TAKE grants the plain bonus (a negative coefficient) and closes the popup; WATCH AD asks for a
// video worth `videoCoefficient` plain bonuses. When no video is ready the popup stays open
// under the notice, so the free bonus is not lost with it.
void wireBonusOffer(const BonusPopupLayout& popup, void (BonusSpawner::*grant)(int)) {
    engine::Scene& scene = popup.root->scene();
    SceneObject& root = *popup.root;
    popup.take->onClick.add([&scene, &root, grant] {
        if (BonusSpawner* spawner = BonusSpawner::Instance(scene)) (spawner->*grant)(-1);
        root.setActive(false);
    });
    popup.watchAd->onClick.add([&scene, &root, grant] {
        if (BonusSpawner* spawner = BonusSpawner::Instance(scene)) (spawner->*grant)(BonusPopupLayout::videoCoefficient);
        if (SceneContext::Of(scene).IsAdPlaying) root.setActive(false);
    });
}

void wirePopups(UIManager& ui, const HudLayout::Parts& hud) {
    UpgradePopup& upgrade = *hud.upgradePopup.popup;
    ui._upgradePopup = &upgrade;
    hud.upgradePopup.upgrade->onClick.add([&upgrade] { upgrade.Upgrade(); });
    hud.upgradePopup.cancel->onClick.add([&upgrade] { upgrade.Cancel(); });
    for (const UpgradeAmount amount : {UpgradeAmount::One, UpgradeAmount::Ten, UpgradeAmount::Max}) {
        engine::Button& button = *hud.upgradePopup.amounts[static_cast<std::size_t>(amount)];
        onPress(button, [&upgrade, amount] { upgrade.ChooseAmount(amount); });
    }

    const SettingsPopupLayout& settings = hud.settingsPopup;
    ui._settingsPopup = &settings.popup->object();
    // The switches click themselves (the effects switch knows when it may); the other buttons
    // click as they are pressed.
    SettingsPopup& settingsLogic = *settings.popup;
    settings.music->onClick.add([&settingsLogic] { settingsLogic.SwitchMusic(); });
    settings.sound->onClick.add([&settingsLogic] { settingsLogic.SwitchSounds(); });
    settings.notation->onClick.add([&settingsLogic] { settingsLogic.SwitchNotation(); });
    onPress(*settings.privacyPolicy, [&ui] { ui.OpenPrivacyPolicy(); });
    onPress(*settings.termsOfService, [&ui] { ui.OpenTermsOfService(); });
    onPress(*settings.close, [popup = &settings.popup->object()] { popup->setActive(false); });
#ifdef DEADRISE_DEVELOPER_BUILD
    onPress(*settings.cheat, [&settingsLogic] { settingsLogic.AddMoneyForCheaters(); });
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
    ui._doubleDamageTake = &hud.doubleDamagePopup.take->object();
    ui._doubleIncomeTake = &hud.doubleIncomePopup.take->object();
    for (const BonusPopupLayout* popup : {&hud.instantMoneyPopup, &hud.doubleDamagePopup, &hud.doubleIncomePopup})
        hideOnClick(*popup->close, *popup->root);
    wireBonusOffer(hud.doubleDamagePopup, &BonusSpawner::ImprovedDoubleDamage);
    wireBonusOffer(hud.doubleIncomePopup, &BonusSpawner::ImprovedDoubleIncome);
    wireBonusOffer(hud.instantMoneyPopup, &BonusSpawner::ImprovedInstantMoney);
}

// Every press of the boss siege's and the chase's buttons clicks, then does its part.
void onPress(engine::Button& button, std::function<void()> action) {
    engine::Scene& scene = button.scene();
    button.onClick.add([&scene, action = std::move(action)] {
        if (AudioManager* audio = AudioManager::Instance(scene)) audio->PlayClick();
        action();
    });
}

// The welcome back closes at the first press on it, wherever it lands, with a click.
void wireWelcomeBack(UIManager& ui, const HudLayout::Parts& hud) {
    const WelcomeBackPopupLayout& popup = hud.welcomeBackPopup;
    ui._welcomeBackPopUp = popup.root;
    ui._welcomeBackMessage = popup.message;
    for (engine::Button* button : {popup.ok, popup.dismiss})
        onPress(*button, [root = popup.root] { root->setActive(false); });
    onPress(*popup.doubleIt, [&ui] { ui.DoubleTheTimeAwaysPay(); });
}

// The boss button opens the pre-boss popup; FIGHT goes in with the bonus buttons hidden, and
// both screens of the outcome lead back with them shown. RETRY closes the fail screen only when
// its video was watched, so a skipped or missing video leaves the lost fight on screen.
void wireBossSiege(UIManager& ui, const HudLayout::Parts& hud) {
    const BossPopupLayout& boss = hud.bossPopups;
    ui._preBossPopUp = boss.preBoss;
    ui._preBossDuration = boss.preBossDuration;
    ui._preBossSquad = boss.preBossSquad;
    ui._bossWinSquad = boss.winSquad;
    ui._preBossPrize = boss.preBossPrize;
    ui._bossWinPrize = boss.winPrize;
    ui._bossFailPrize = boss.failPrize;
    ui._bossWinPopUp = boss.win;
    ui._bossFailPopUp = boss.fail;
    onPress(*hud.bossPress, [&ui] { ui.ShowPreBossPopUp(); });
    onPress(*boss.notNow, [popup = boss.preBoss] { popup->setActive(false); });
    onPress(*boss.fight, [&ui, popup = boss.preBoss] {
        popup->setActive(false);
        ui.StartBossFight(false);
    });
    for (auto [button, popup] : {std::pair{boss.backToBuilding, boss.win}, std::pair{boss.leave, boss.fail}}) {
        onPress(*button, [&ui, popup = popup] {
            popup->setActive(false);
            ui.StartBossFight(true);
        });
    }
    onPress(*boss.retry, [&ui] { ui.RestartBossFight(); });
}

// The running-man chase's screens: the reminder closes itself, the win popup by its button.
void wireEventScreens(UIManager& ui, const HudLayout::Parts& hud) {
    ui._eventReminderPopUp = hud.eventReminder.root;
    ui._eventWinPopUp = hud.eventWinPopup.root;
    ui._eventWinPrize = hud.eventWinPopup.prize;
    onPress(*hud.eventWinPopup.ok, [popup = hud.eventWinPopup.root] { popup->setActive(false); });
}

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
    // The HUD's bonus buttons offer the video; the free bonus is the prize of a caught icon.
    hud.doubleDamage.press->onClick.add([&ui] { ui.OfferDamageVideo(); });
    hud.doubleIncome.press->onClick.add([&ui] { ui.OfferIncomeVideo(); });
    engine::Scene& scene = ui.scene();
    hud.airDrop->onClick.add([&scene] {
        if (BonusSpawner* spawner = BonusSpawner::Instance(scene)) spawner->AirDrop(HudLayout::airDropCoefficient);
    });
}

// The news of a damaged saved game, above every other popup, and the backup it offers.
void buildRestoreOffer(engine::Scene& scene, SceneObject& popups, const DamagedSave& damaged) {
    const RestoreOfferPopupLayout popup = RestoreOfferPopupLayout::build(OverlayLayout(scene, popups));
    RestoreOffer& offer = scene.createObject("RestoreOffer").addComponent<RestoreOffer>();
    offer._damagedSave = &damaged;
    offer._parts = static_cast<const RestoreOfferParts&>(popup);
    popup.restore->onClick.add([&offer] { offer.Restore(); });
    popup.newGame->onClick.add([&offer] { offer.NewGame(); });
    popup.ok->onClick.add([&offer] { offer.NewGame(); });
}

UIManager& buildInterface(engine::Scene& scene, const GameContext& context, const Cameras& cameras,
                          const HudLayout::Parts& hud) {
    SceneObject& object = scene.createObject("UIManager");
    object.setActive(false);
    UIManager& ui = object.addComponent<UIManager>();
    ui._settings = context.settings;
    ui._bossCamera = cameras.boss;
    ui._bonusScreen = cameras.bonusScreen;
    ui._tapFeedback = &TapFeedback::build(scene, draw_order::hintHand + 10);  // over the lessons' dimming too
    ui._hudHeight = kViewPixels;  // the icons fall down the building's view, not under the bands
    wireHud(ui, hud);
    ui._levelUpBanner = LevelUpBannerLayout::build(OverlayLayout(scene, *hud.root)).banner;
    wirePopups(ui, hud);
    wireWelcomeBack(ui, hud);
    wireBossSiege(ui, hud);
    wireEventScreens(ui, hud);
    if (context.damagedSave) buildRestoreOffer(scene, *hud.popups, *context.damagedSave);
    object.setActive(true);
    return ui;
}

// The one-hint-at-a-time rule with the running-man hint, and the tap-to-shoot lesson.
void buildTraining(engine::Scene& scene, const LessonHintLayout& hints) {
    SceneObject& object = scene.createObject("TrainingManager");
    object.setActive(false);
    object.addComponent<TrainingManager>()._runningMan = hints.runningMan;
    object.addComponent<TapToShootTraining>().stuff = hints.tapToShoot;
    object.setActive(true);
}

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

// The spawner with its icons, and the drops of the two icons the game state never drops. The
// instant money falls in the street's sky: a node at the world's origin in the HUD's pixels, so
// that it falls at the pace of the others.
void buildBonuses(engine::Scene& scene) {
    SceneObject& object = scene.createObject("BonusSpawner");
    object.setActive(false);
    BonusSpawner& spawner = object.addComponent<BonusSpawner>();
    spawner._doubleDamageTemplate = ActorTemplates::doubleDamageBonus();
    spawner._doubleIncomeTemplate = ActorTemplates::doubleIncomeBonus();
    spawner._instantMoneyTemplate = ActorTemplates::instantMoneyBonus();
    spawner._instantMoneyParent = &pixelNode(scene, GameScene::bonusSkyName, nullptr, {0.0f, 0.0f, 0.0f});
    object.addComponent<ExtraBonusDrops>();
    object.setActive(true);
}

void buildAudio(engine::Scene& scene) {
    SceneObject& object = scene.createObject("AudioManager");
    object.setActive(false);
    GameSounds::shared().wire(object.addComponent<AudioManager>());
    object.setActive(true);
}

LaneGenerator& buildBuilding(engine::Scene& scene, const GameContext& context) {
    SceneObject& spawnerObject = scene.createObject("ZombieSpawner");
    spawnerObject.setActive(false);
    ZombieSpawner& spawner = spawnerObject.addComponent<ZombieSpawner>();
    spawner._zombieTemplates = ActorTemplates::zombies();
    spawner._bossRoomZombieTemplates = ActorTemplates::roomZombies();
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

// The boss room, inactive until a fight, with its countdown riding on the boss camera.
SceneObject& buildBossRoom(engine::Scene& scene, const GameContext& context, const Cameras& cameras) {
    const BossRoomLayout::Parts parts = BossRoomLayout::build(scene, *cameras.boss);
    parts.bossRoom->_settings = context.settings;  // its lengths and prizes
    return *parts.room;
}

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
    const Cameras cameras = buildCameras(scene);
    buildSurroundings(scene);
    // The interface first: it must have started when the saved game's money is shown.
    const HudLayout::Parts hud = HudLayout::build(scene, context.settings);
    buildInterface(scene, context, cameras, hud);
    buildAudio(scene);
    addManager<AdManager>(scene, "AdManager")._service = context.ads;
    buildAnalytics(scene, context);
    buildTraining(scene, hud.lessonHints);
    buildBonuses(scene);
    buildStreetEvents(scene, context);
    buildBuilding(scene, context);
    SceneObject& bossRoom = buildBossRoom(scene, context, cameras);
    buildGameState(scene, context, cameras, bossRoom);
    addManager<FullscreenSwitch>(scene, "FullscreenSwitch");
}

engine::HouseAdService& GameScene::buildHouseAds(engine::Scene& scene, engine::HouseAdMode mode) {
    const auto build = BuildSettings::Load();
    const engine::HouseAdService::Timings timings{build->AdSeconds(), build->AdFirstReadySeconds(),
                                                  build->AdReadyAgainSeconds()};
    return scene.createObject("HouseAds").addComponent<engine::HouseAdService>(mode, timings, HouseAds::Load()->Cards(),
                                                                               std::make_unique<BuildingEmblem>());
}

}  // namespace game
