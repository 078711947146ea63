#include "assembly/GameScene.hpp"

#include <functional>
#include <memory>
#include <utility>

#include "actors/BulletSpawner.hpp"
#include "actors/ZombieSpawner.hpp"
#include "ads/AdManager.hpp"
#include "analytics/FacebookManager.hpp"
#include "assembly/ActorTemplates.hpp"
#include "assembly/BossRoomLayout.hpp"
#include "bonuses/BonusSpawner.hpp"
#include "bonuses/ExtraBonusDrops.hpp"
#include "core/BuildSettings.hpp"
#include "core/GameManager.hpp"
#include "core/HouseAds.hpp"
#include "core/Palette.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "culling/OffscreenCulling.hpp"
#include "events/RunningManManager.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/NightSky.hpp"
#include "figures/ShapeKit.hpp"
#include "figures/StreetFigure.hpp"
#include "floors/LaneGenerator.hpp"
#include "layouts/BuildingEmblem.hpp"
#include "layouts/HudLayout.hpp"
#include "layouts/LevelUpBannerLayout.hpp"
#include "layouts/RestoreOfferPopupLayout.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/services/HouseAdService.hpp"
#include "siege/BossRoom.hpp"
#include "sounds/AudioManager.hpp"
#include "sounds/GameSounds.hpp"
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
    const struct {
        float x, width, height;
    } towers[] = {
        {-7.5f, 3.0f, 14.0f},
        {-5.2f, 2.2f, 9.0f},
        {5.4f, 2.6f, 12.0f},
        {7.6f, 3.2f, 17.0f},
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
    static constexpr float feetY = -2.0f;  // the pavement, below the ground floor's slab
    static constexpr float endX = 5.4f;    // the ends, just out of the starting view
    static constexpr float destructorX = 7.4f;
    static constexpr float height = 2.4f;  // the street band the markers cover
    // The ends lean back, so that the pack spreads along the pavement's depth (and a little up
    // the street, farther back) rather than up the wall: their up is mostly the depth.
    static constexpr float endLeanDegrees = 76.0f;
    static constexpr int packSize = 3;
    static constexpr int zombieHealth = 2;
    // Seconds the "HELP!" banner stays up: long enough to read both its lines.
    static constexpr float reminderSeconds = 2.5f;
};

SceneObject& streetMarker(engine::Scene& scene, SceneObject& parent, const char* name, const char* tag, glm::vec3 at,
                          glm::vec3 size) {
    SceneObject& marker = scene.createObject(name, &parent);
    marker.setTag(tag);
    marker.setLocalPosition(at);
    auto& volume = marker.addComponent<engine::Collider>(engine::Collider::Box{size, {0.0f, 0.0f, 0.0f}});
    volume.setLayer(ActorTemplates::streetMarkerLayer);
    volume.setContactMask(~ActorTemplates::streetMarkerLayer);
    volume.rayTarget = false;  // nothing drawn: a tap on the street is for what walks there
    return marker;
}

void buildStreetEvents(engine::Scene& scene) {
    StreetFigure::build(scene, scene.createObject("StreetMarkings"));
    SceneObject& object = scene.createObject("RunningManManager");
    object.setActive(false);
    RunningManManager& chase = object.addComponent<RunningManManager>();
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
        if (BonusSpawner* spawner = BonusSpawner::Instance(scene))
            (spawner->*grant)(BonusPopupLayout::videoCoefficient);
        if (SceneContext::Of(scene).IsAdPlaying) root.setActive(false);
    });
}

// What each part of the HUD shows on, from the layout's widgets.
HudValues::Parts valueParts(const HudLayout::Parts& hud, LevelUpBanner* banner) {
    auto timer = [](const BonusTimerLayout& layout) {
        return HudValues::BonusTimer{layout.duration, layout.durationImage, layout.active, layout.inactive};
    };
    return {.money = hud.money,
            .level = hud.level,
            .levelUp = hud.levelUp,
            .levelUpFilling = hud.levelUpFilling,
            .levelUpTrainingHand = hud.levelUpTrainingHand,
            .additionalBackground = hud.additionalBackground,
            .levelUpBanner = banner,
            .doubleDamage = timer(hud.doubleDamage),
            .doubleIncome = timer(hud.doubleIncome)};
}

HudPopups::Parts popupParts(const HudLayout::Parts& hud) {
    return {.upgradePopup = hud.upgradePopup.popup,
            .settingsPopup = &hud.settingsPopup.popup->object(),
            .quitPopUp = hud.quitPopup.root,
            .instantMoneyPopUp = hud.instantMoneyPopup.root,
            .instantMoneyValue = hud.instantMoneyPopup.message,
            .doubleDamagePopUp = hud.doubleDamagePopup.root,
            .doubleDamageTake = &hud.doubleDamagePopup.take->object(),
            .doubleIncomePopUp = hud.doubleIncomePopup.root,
            .doubleIncomeTake = &hud.doubleIncomePopup.take->object(),
            .adNotReady = hud.adNotReady,
            .welcomeBackPopUp = hud.welcomeBackPopup.root,
            .welcomeBackMessage = hud.welcomeBackPopup.message,
            .eventReminderPopUp = hud.eventReminder.root,
            .eventWinPopUp = hud.eventWinPopup.root,
            .eventWinPrize = hud.eventWinPopup.prize};
}

BossScreens::Parts bossParts(const HudLayout::Parts& hud) {
    const BossPopupLayout& boss = hud.bossPopups;
    return {.bossButton = hud.bossButton,
            .escapeTimer = hud.escapeTimer,
            .bossTrainingHand = hud.bossTrainingHand,
            .additionalBackground = hud.additionalBackground,
            .doubleDamageButton = hud.doubleDamage.button,
            .doubleIncomeButton = hud.doubleIncome.button,
            .preBossPopUp = boss.preBoss,
            .preBossDuration = boss.preBossDuration,
            .preBossSquad = boss.preBossSquad,
            .preBossPrize = boss.preBossPrize,
            .winPopUp = boss.win,
            .winSquad = boss.winSquad,
            .winPrize = boss.winPrize,
            .failPopUp = boss.fail,
            .failPrize = boss.failPrize};
}

void wirePopups(UIManager& ui, const HudLayout::Parts& hud) {
    UpgradePopup& upgrade = *hud.upgradePopup.popup;
    hud.upgradePopup.upgrade->onClick.add([&upgrade] { upgrade.Upgrade(); });
    hud.upgradePopup.cancel->onClick.add([&upgrade] { upgrade.Cancel(); });
    for (const UpgradeAmount amount : {UpgradeAmount::One, UpgradeAmount::Ten, UpgradeAmount::Max}) {
        engine::Button& button = *hud.upgradePopup.amounts[static_cast<std::size_t>(amount)];
        onPress(button, [&upgrade, amount] { upgrade.ChooseAmount(amount); });
    }

    const SettingsPopupLayout& settings = hud.settingsPopup;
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
    Quitter& quitter = *quit.quitter;
    quit.quit->onClick.add([&quitter] { quitter.AppQuit(); });
    hideOnClick(*quit.stay, *quit.root);
    hideOnClick(*quit.close, *quit.root);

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
void wireWelcomeBack(HudPopups& popups, const HudLayout::Parts& hud) {
    const WelcomeBackPopupLayout& popup = hud.welcomeBackPopup;
    for (engine::Button* button : {popup.ok, popup.dismiss})
        onPress(*button, [root = popup.root] { root->setActive(false); });
    onPress(*popup.doubleIt, [&popups] { popups.DoubleTheTimeAwaysPay(); });
}

// The boss button opens the pre-boss popup; FIGHT goes in with the bonus buttons hidden, and
// both screens of the outcome lead back with them shown. RETRY closes the fail screen only when
// its video was watched, so a skipped or missing video leaves the lost fight on screen.
void wireBossSiege(BossScreens& screens, const HudLayout::Parts& hud) {
    const BossPopupLayout& boss = hud.bossPopups;
    onPress(*hud.bossPress, [&screens] { screens.ShowPreBossPopUp(); });
    onPress(*boss.notNow, [popup = boss.preBoss] { popup->setActive(false); });
    onPress(*boss.fight, [&screens, popup = boss.preBoss] {
        popup->setActive(false);
        screens.StartBossFight(false);
    });
    for (auto [button, popup] : {std::pair{boss.backToBuilding, boss.win}, std::pair{boss.leave, boss.fail}}) {
        onPress(*button, [&screens, popup = popup] {
            popup->setActive(false);
            screens.StartBossFight(true);
        });
    }
    onPress(*boss.retry, [&screens] { screens.RestartBossFight(); });
}

// The running-man chase's win popup closes by its button; the reminder closes itself.
void wireEventScreens(const HudLayout::Parts& hud) {
    onPress(*hud.eventWinPopup.ok, [popup = hud.eventWinPopup.root] { popup->setActive(false); });
}

void wireHud(UIManager& ui, const HudLayout::Parts& hud) {
    HudValues& values = ui.Values();
    CameraRig& camera = ui.Camera();
    HudPopups& popups = ui.Popups();
    hud.levelUp->onClick.add([&values] { values.LevelUp(); });
    hud.settings->onClick.add([&popups] { popups.ShowSettingsPopUp(); });
    hud.floorUp->onClick.add([&camera] { camera.SwitchLane(true); });
    hud.floorDown->onClick.add([&camera] { camera.SwitchLane(false); });
    // The HUD's bonus buttons offer the video; the free bonus is the prize of a caught icon.
    hud.doubleDamage.press->onClick.add([&popups] { popups.OfferDamageVideo(); });
    hud.doubleIncome.press->onClick.add([&popups] { popups.OfferIncomeVideo(); });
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
    ui._welcomeScreen = hud.welcomeScreen;
    ui._bonusScreen = cameras.bonusScreen;
    ui._hudHeight = kViewPixels;  // the icons fall down the building's view, not under the bands
    ui.Camera()._bossCamera = cameras.boss;
    ui.Taps()._tapFeedback = &TapFeedback::build(scene, draw_order::hintHand + 10);  // over the lessons' dimming too
    ui.Values().parts = valueParts(hud, LevelUpBannerLayout::build(OverlayLayout(scene, *hud.root)).banner);
    ui.Popups().parts = popupParts(hud);
    ui.Boss().parts = bossParts(hud);
    wireHud(ui, hud);
    wirePopups(ui, hud);
    wireWelcomeBack(ui.Popups(), hud);
    wireBossSiege(ui.Boss(), hud);
    wireEventScreens(hud);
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

LaneGenerator& buildBuilding(engine::Scene& scene) {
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
    const auto& settings = SceneContext::Of(scene).Balance();
    generator._laneTemplate = ActorTemplates::floor(settings);
    generator._lockedLaneTemplate = ActorTemplates::lockedFloor(settings);
    buildingObject.setActive(true);
    return generator;
}

// The boss room, inactive until a fight, with its countdown riding on the boss camera.
SceneObject& buildBossRoom(engine::Scene& scene, const Cameras& cameras) {
    return *BossRoomLayout::build(scene, *cameras.boss).room;
}

void buildGameState(engine::Scene& scene, const GameContext& context, const Cameras& cameras, SceneObject& bossRoom) {
    SceneObject& object = scene.createObject("GameManager");
    object.setActive(false);
    GameManager& game = object.addComponent<GameManager>(context.store, context.clock);
    game.CameraGameField = cameras.gameField;
    game.CameraBoss = cameras.boss;
    game.BossRoom = &bossRoom;
    object.setActive(true);
}

}  // namespace

void GameScene::build(engine::Scene& scene, const GameContext& context) {
    // The designer's data first: every component takes its own from the scene's context.
    SceneContext::Of(scene).assets = context.assets;
    const Cameras cameras = buildCameras(scene);
    buildSurroundings(scene);
    // The interface first: it must have started when the saved game's money is shown.
    const HudLayout::Parts hud = HudLayout::build(scene);
    buildInterface(scene, context, cameras, hud);
    buildAudio(scene);
    addManager<AdManager>(scene, "AdManager")._service = context.ads;
    buildAnalytics(scene, context);
    buildTraining(scene, hud.lessonHints);
    buildBonuses(scene);
    buildStreetEvents(scene);
    buildBuilding(scene);
    SceneObject& bossRoom = buildBossRoom(scene, cameras);
    buildGameState(scene, context, cameras, bossRoom);
    addManager<FullscreenSwitch>(scene, "FullscreenSwitch");
}

engine::HouseAdService& GameScene::buildHouseAds(engine::Scene& scene, engine::HouseAdMode mode,
                                                 const GameAssets& assets) {
    const BuildSettings& build = *assets.build;
    const engine::HouseAdService::Timings timings{build.AdSeconds(), build.AdFirstReadySeconds(),
                                                  build.AdReadyAgainSeconds()};
    return scene.createObject("HouseAds")
        .addComponent<engine::HouseAdService>(mode, timings, assets.houseAds->Cards(),
                                              std::make_unique<BuildingEmblem>());
}

}  // namespace game
