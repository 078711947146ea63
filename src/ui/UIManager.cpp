#include "ui/UIManager.hpp"

#include <algorithm>
#include <limits>

#include <spdlog/fmt/fmt.h>

#include "sounds/AudioManager.hpp"
#include "bonuses/Bonus.hpp"
#include "core/Bonuses.hpp"
#include "core/BuildSettings.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/IBuilding.hpp"
#include "core/ILane.hpp"
#include "core/IZombie.hpp"
#include "core/Palette.hpp"
#include "core/SavedGame.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "core/TrainingSteps.hpp"
#include "core/Utils.hpp"
#include "events/RunningManManager.hpp"
#include "floors/Lane.hpp"
#include "platform/animation/Tweens.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/EventSystem.hpp"
#include "platform/overlay/Graphic.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/base/Log.hpp"
#include "platform/system/WebBrowser.hpp"
#include "ads/AdManager.hpp"
#include "analytics/FacebookManager.hpp"
#include "siege/BossRoom.hpp"
#include "tutorial/ModalLayer.hpp"
#include "ui/ButtonPulse.hpp"
#include "ui/TapFeedback.hpp"
#include "ui/LevelUpBanner.hpp"
#include "ui/RisingAmount.hpp"
#include "ui/UpgradePopup.hpp"
#include "ui/WelcomeBack.hpp"

namespace game {

namespace {

using engine::TouchPhase;

constexpr float AdNotReadySeconds = 0.75f;
constexpr float SwitchLaneSeconds = 0.2f;
/// The building camera's speed is divided by this, the boss camera's drag multiplied by it.
constexpr float CameraSpeedFactor = 1.3f;
constexpr float BossGlideFactor = -2.0f;
/// The event runs on the ground floor: above this the player may not see it.
constexpr float EventVisibleHeight = 2.5f;
constexpr float PointerRayLength = 100.0f;
constexpr float TouchRayLength = 1000.0f;
/// A finger covers more than the point it reports: a tap this many pixels beside a target, with
/// nothing exactly under it, still takes the target.
constexpr float FingerMarginPixels = 8.0f;
const engine::Color LevelUpReadyTint = engine::Color::white();
const engine::Color LevelUpWaitingTint = engine::Color::grey();
/// The boss countdown's ink while the room is closed, and its "Ready!" once it is open.

// The level shows in its shortest form: whole levels without decimals.
std::string LevelText(float level) { return fmt::format("LVL {}", level); }

// Two-digit minutes and seconds, seconds truncated, whole hours left out: 150 s reads 02:30.
std::string MinutesAndSeconds(float seconds) {
    const int whole = std::max(SavedGame::ToInt(seconds), 0);
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

// A part of a lesson's hint waits hidden while a popup covers the game.
void ShowHint(engine::Scene& scene, engine::SceneObject* part, bool shown) {
    ModalLayer::Of(scene).ShowHint(part, shown);
}

// The graphic a button tints: its target, else the first graphic on its object.
engine::Graphic* ImageOf(engine::Button& button) {
    if (engine::Graphic* target = button.targetGraphic.get()) return target;
    return button.object().getComponent<engine::Graphic>();
}

void PlayLaneUpgrade(engine::Scene& scene) {
    if (AudioManager* audio = AudioManager::Instance(scene)) audio->PlayLaneUpgrade();
}

// A translation in the object's own frame.
void MoveAlongOwnAxes(engine::SceneObject& object, const glm::vec3& localOffset) {
    object.setPosition(object.position() + object.rotation() * localOffset);
}

void MoveInTheWorld(engine::SceneObject& object, const glm::vec3& offset) {
    object.setPosition(object.position() + offset);
}

engine::SceneObject* AncestorOf(engine::SceneObject& object, int generations) {
    engine::SceneObject* ancestor = &object;
    for (int i = 0; i < generations && ancestor; ++i) ancestor = ancestor->parent();
    return ancestor;
}

int BuiltFloors(engine::Scene& scene) {
    const IBuilding* building = SceneContext::Of(scene).Instance<IBuilding>();
    return building ? static_cast<int>(building->Lanes().size()) : 0;
}

}  // namespace

// --- creation and the frame --------------------------------------------------------------------

void UIManager::onCreate() {
    if (!ClaimInstance("Destroyed additional UIManager")) return;
    if (!_settings) _settings = Settings::Load();
    if (!_bonuses) _bonuses = Bonuses::Load();
    if (_privacyPolicyUrl.empty() || _termsOfServiceUrl.empty()) {
        const auto build = BuildSettings::Load();
        if (_privacyPolicyUrl.empty()) _privacyPolicyUrl = build->PrivacyPolicyUrl();
        if (_termsOfServiceUrl.empty()) _termsOfServiceUrl = build->TermsOfServiceUrl();
    }
    if (engine::Camera* camera = MainCamera()) _startingCameraPosition = camera->object().position();
    if (_bossCamera) _startingCameraBossRoomPosition = _bossCamera->position();
    // The overlay's presses reach its buttons, and the world's buttons, only through it.
    scene().system<engine::EventSystem>();
}

void UIManager::onEnable() {
    if (!IsTheInstance()) return;
    EventsManager& bus = EventsManager::Of(scene());
    _listening.push_back(bus.AddListener(EventsType::BossKilled, HandlerOf<&UIManager::ShowBossWinPopUp>(this)));
    _listening.push_back(bus.AddListener(EventsType::BossFailed, HandlerOf<&UIManager::ShowBossFailPopUp>(this)));
}

void UIManager::onDisable() { _listening.clear(); }

void UIManager::start() {
    if (!IsTheInstance()) return;
    _moneyRef = _money;
    _upgradePopupRef = _upgradePopup;
    // Both bonus displays start in their inactive look.
    SetDoubleDamageTimer(0.0f);
    SetDoubleIncomeTimer(0.0f);
    // The first boss countdown after a start is half the normal one.
    _bossAccessCurrentTimer = _settings->BossAccessTimer() * 0.5f;
    startRoutine(StartSequence());
}

void UIManager::update(float) {
    if (!IsTheInstance()) return;
    // The game stands still behind an ad: no camera, no countdown, no taps.
    if (SceneContext::Of(scene()).IsAdPlaying) return;
    // A finger on the welcome back only closes it: the building behind it does not scroll.
    if (!_welcomeBackPopUp || !_welcomeBackPopUp->activeInHierarchy()) MoveCamera();
    BossTimer();
    AnalyseTaps();
}

void UIManager::onDestroy() {
    ReleaseInstance();
}

engine::Routine UIManager::StartSequence() {
    if (engine::SceneObject* welcome = _welcomeScreen.get()) welcome->setActive(true);
    float elapsed = 0.0f;
    while (elapsed < _startSequenceDuration) {
        elapsed += scene().time().deltaTime();
        co_await engine::NextFrame{};
    }
    if (engine::SceneObject* welcome = _welcomeScreen.get()) scene().destroy(*welcome);
    // Until now the game's timers, the floors and the tap-to-shoot hint wait.
    GameManager* game = GameManager::Instance(scene());
    if (!game) co_return;
    game->SetWelcomeOver(true);
    // A saved game's countdown goes on where it stood; a new game's is the half one.
    if (const std::optional<float> left = game->BossCountdownAtStart()) _bossAccessCurrentTimer = *left;
    ShowWelcomeBack(*game);
}

void UIManager::ShowWelcomeBack(const GameManager& game) {
    // A restart or a short look away is paid silently: the popup greets a real absence.
    const bool away = game.OfflineSeconds() >= static_cast<double>(_settings->WelcomeBackAfter());
    if (!away || !(game.OfflinePayment() > 0.0f) || !_welcomeBackPopUp) return;
    if (_welcomeBackMessage)
        _welcomeBackMessage->text = WelcomeBack::Message(game.OfflineSeconds(), game.OfflinePayment());
    Show(_welcomeBackPopUp, true);
}

void UIManager::DoubleTheTimeAwaysPay() {
    AdManager* ads = AdManager::Instance(scene());
    if (!ads) return;
    ads->ShowAd("DoubleTimeAway", [hud = engine::Handle<UIManager>(this)] {
        UIManager* ui = hud.get();
        GameManager* game = ui ? GameManager::Instance(ui->scene()) : nullptr;
        if (!game) return;
        game->ChangeMoneyAmount(game->OfflinePayment());
        PlayLaneUpgrade(ui->scene());
        Show(ui->_welcomeBackPopUp, false);
    });
}

// --- money, level and the level-up button ------------------------------------------------------

void UIManager::UpdateMoney(double value) {
    if (engine::Text* money = _moneyRef.get()) money->text = Utils::MoneyText(scene(), value);
}

void UIManager::UpdateValues() {
    const GameManager* game = GameManager::Instance(scene());
    if (_level && game) _level->text = LevelText(game->CurrentLevel());
    UpdateMoney(GameManager::Money(scene()));
}

void UIManager::UpdateLevelUpButton(float value) {
    _levelUpFraction = value;
    const bool ready = value >= 1.0f;
    if (_levelUpFilling) _levelUpFilling->fillAmount = value;
    if (!_levelUp) return;
    _levelUp->interactable = ready;
    if (engine::Graphic* image = ImageOf(*_levelUp)) image->color = ready ? LevelUpReadyTint : LevelUpWaitingTint;
    if (auto* pulse = _levelUp->object().getComponent<ButtonPulse>()) pulse->_IsReadyToPulse = ready;

    bool& IsTrainingInProgress = SceneContext::Of(scene()).IsTrainingInProgress;
    if (GameManager::IsTrainingStepDone(scene(), TrainingSteps::LevelUp) || !_levelUp->interactable ||
        IsTrainingInProgress) {
        return;
    }
    IsTrainingInProgress = true;
    ShowHint(scene(), _levelUpTrainingHand, true);
    ShowHint(scene(), _additionalBackground, true);
    // The button is drawn above the darkening layer.
    if (_additionalBackground) _additionalBackground->setAsLastSibling();
    _levelUp->object().setAsLastSibling();
}

void UIManager::LevelUp() {
    bool& IsTrainingInProgress = SceneContext::Of(scene()).IsTrainingInProgress;
    if (!GameManager::IsTrainingStepDone(scene(), TrainingSteps::LevelUp) && IsTrainingInProgress) {
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::LevelUp);
        IsTrainingInProgress = false;
    }
    ShowHint(scene(), _additionalBackground, false);
    ShowHint(scene(), _levelUpTrainingHand, false);
    PlayLaneUpgrade(scene());
    // A level-up is bigger news than an upgrade: a fanfare over it and a banner with what it paid.
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayLevelUp();
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    const float reward = game->LevelUp();
    FacebookManager::LevelUp(scene());
    // The level label was refreshed by the game state itself, as for every level-up.
    if (_levelUpBanner) _levelUpBanner->Show(game->CurrentLevel(), reward);
}

// --- floor upgrades ----------------------------------------------------------------------------

void UIManager::UpgradeLane(Lane& lane) {
    // Opening an affordable upgrade is the first upgrade lesson, even if the player cancels.
    if (lane.UpgradeCost() <= GameManager::Money(scene())) {
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::LaneUpgrade1);
    }
    SceneContext::Of(scene()).IsTrainingInProgress = false;
    if (UpgradePopup* popup = _upgradePopupRef.get()) popup->Init(lane);
}

void UIManager::UpgradeLane(int ranks) {
    if (!GameManager::IsTrainingStepDone(scene(), TrainingSteps::LaneUpgrade2)) {
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::LaneUpgrade2);
        SceneContext::Of(scene()).IsTrainingInProgress = false;
    }
    PlayLaneUpgrade(scene());
    // The popup keeps the floor it was opened for last, also once it is closed.
    const UpgradePopup* popup = _upgradePopupRef.get();
    if (Lane* lane = popup ? popup->CurrentLane() : nullptr)
        for (int rank = 0; rank < ranks; ++rank) lane->UpgradeLane();
}

// --- bonus timers and popups -------------------------------------------------------------------

void UIManager::SetDoubleDamageTimer(float value) {
    SetBonusTimer(value, _doubleDamageDuration, _doubleDamageDurationImage, _doubleDamageActive, _doubleDamageInactive);
}

void UIManager::SetDoubleIncomeTimer(float value) {
    SetBonusTimer(value, _doubleIncomeDuration, _doubleIncomeDurationImage, _doubleIncomeActive, _doubleIncomeInactive);
}

void UIManager::SetBonusTimer(float value, engine::Text* duration, engine::Image* bar, engine::SceneObject* active,
                              engine::SceneObject* inactive) const {
    const bool running = value > 0.0f;
    if (duration) {
        duration->object().setActive(running);
        duration->text = MinutesAndSeconds(value);
    }
    if (bar) bar->fillAmount = value > _bonusDurationToFillBar ? 1.0f : value / _bonusDurationToFillBar;
    Show(active, running);
    Show(inactive, !running);
}

void UIManager::ShowInstantMoneyPopUp() {
    if (_instantMoneyValue) {
        _instantMoneyValue->text = "Your reward is \n" + Utils::StringFromNumber(scene(), _bonuses->InstantMoney(GameManager::PlayIncome(scene()))) + " $";
    }
    Show(_instantMoneyPopUp, true);
}

void UIManager::ShowIncomePopUp() {
    Show(_doubleIncomeTake, true);
    Show(_doubleIncomePopUp, true);
}

void UIManager::ShowDamagePopUp() {
    Show(_doubleDamageTake, true);
    Show(_doubleDamagePopUp, true);
}

void UIManager::OfferIncomeVideo() {
    Show(_doubleIncomeTake, false);
    Show(_doubleIncomePopUp, true);
}

void UIManager::OfferDamageVideo() {
    Show(_doubleDamageTake, false);
    Show(_doubleDamagePopUp, true);
}

void UIManager::ShowSettingsPopUp() { Show(_settingsPopup, true); }

void UIManager::ShowQuitPopUp() { Show(_quitPopUp.get(), true); }

// Several notices may overlap: each hides the notice when its own time is over.
void UIManager::ShowAdNotReady() { startRoutine(AdNotReadyRoutine()); }

engine::Routine UIManager::AdNotReadyRoutine() {
    engine::SceneObject* notice = _adNotReady ? &_adNotReady->object() : nullptr;
    Show(notice, true);
    float elapsed = scene().time().deltaTime();
    co_await engine::NextFrame{};
    while (elapsed < AdNotReadySeconds) {
        elapsed += scene().time().deltaTime();
        co_await engine::NextFrame{};
    }
    Show(notice, false);
}

void UIManager::OpenPrivacyPolicy() { scene().system<engine::WebBrowser>().openUrl(_privacyPolicyUrl); }

void UIManager::OpenTermsOfService() { scene().system<engine::WebBrowser>().openUrl(_termsOfServiceUrl); }

// --- the boss room -----------------------------------------------------------------------------

ButtonPulse* UIManager::BossPulse() {
    if (!_bossPulse && _bossButton) _bossPulse = _bossButton->getComponent<ButtonPulse>();
    return _bossPulse.get();
}

// The countdown runs in the building and in the room, popups open or not; only an ad stops it.
void UIManager::BossTimer() {
    Show(_bossButton, !SceneContext::Of(scene()).isBossFight);
    if (ButtonPulse* pulse = BossPulse()) pulse->_IsReadyToPulse = _bossAccessCurrentTimer <= 0.0f;
    _bossAccessCurrentTimer -= scene().time().deltaTime();
    SetBossTimer(_bossAccessCurrentTimer);
}

void UIManager::SetBossTimer(float bossAccessCurrentTimer) {
    if (bossAccessCurrentTimer > 0.0f) {
        if (_escapeTimer) {
            _escapeTimer->text = MinutesAndSeconds(bossAccessCurrentTimer);
            _escapeTimer->color = palette::Ink;
        }
        return;
    }
    bool& IsTrainingInProgress = SceneContext::Of(scene()).IsTrainingInProgress;
    if (!GameManager::IsTrainingStepDone(scene(), TrainingSteps::Boss) && !IsTrainingInProgress) {
        engine::Log::info("Activate BossTraining");
        IsTrainingInProgress = true;
        ShowHint(scene(), _bossTrainingHand, true);
        ShowHint(scene(), _additionalBackground, true);
        // The button is drawn above the darkening layer, and goes back to its own place after.
        if (_bossButton) _bossButtonPlace = _bossButton->siblingIndex();
        if (_additionalBackground) _additionalBackground->setAsLastSibling();
        if (_bossButton) _bossButton->setAsLastSibling();
    }
    if (_escapeTimer) {
        _escapeTimer->text = "Ready!";
        _escapeTimer->color = palette::MoneyGold;
    }
}

void UIManager::ShowPreBossPopUp() {
    if (_bossAccessCurrentTimer > 0.0f) return;  // the room is still closed
    ShowHint(scene(), _additionalBackground, false);
    // Back beneath the widgets above it, but not beneath the HUD's opaque band at the first place,
    // which would take every tap meant for it from then on.
    if (_bossButton && _bossButtonPlace >= 0) _bossButton->setSiblingIndex(_bossButtonPlace);
    _bossButtonPlace = -1;
    ShowHint(scene(), _bossTrainingHand, false);
    // The lesson is the press itself, also when another hint holds the flag.
    bool& IsTrainingInProgress = SceneContext::Of(scene()).IsTrainingInProgress;
    if (!GameManager::IsTrainingStepDone(scene(), TrainingSteps::Boss) && IsTrainingInProgress) {
        IsTrainingInProgress = false;
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::Boss);
    }
    if (_preBossDuration) _preBossDuration->text = fmt::format("Hold out for {} seconds", BossFightSeconds());
    if (_preBossSquad) _preBossSquad->text = SquadText();
    if (BossRoom* room = Room()) room->OfferPrize();
    if (_preBossPrize) _preBossPrize->text = PrizeText();
    Show(_preBossPopUp, true);
}

// One cop goes in for every built floor.
std::string UIManager::SquadText() const {
    const int cops = BuiltFloors(scene());
    return cops == 1 ? std::string("1 COP GOES IN") : fmt::format("{} COPS GO IN", cops);
}

BossRoom* UIManager::Room() const {
    const GameManager* game = GameManager::Instance(scene());
    return game && game->BossRoom ? game->BossRoom->getComponent<BossRoom>() : nullptr;
}

// The win's reward to the eye: how many of the squad the van got out.
std::string UIManager::SavedText() const {
    const BossRoom* room = Room();
    if (!room) return {};
    const int squad = room->CopsAmount();
    return fmt::format("\u2605 {} OF {} {} SAVED \u2605", room->CopsSaved(), squad, squad == 1 ? "COP" : "COPS");
}

// A prize says what it is before the player pays for it in time.
std::string UIManager::PrizeText() const {
    const BossRoom* room = Room();
    return room ? "Prize: " + Utils::MoneyText(scene(), room->WinPrize()) : std::string();
}

float UIManager::BossFightSeconds() const {
    // The room knows its own length (the balance and the player level). It has not woken before
    // the first fight, so it is asked through its object.
    const BossRoom* room = Room();
    return room ? room->EventDuration() : 0.0f;
}

void UIManager::StartBossFight(bool value) {
    if (_bossCamera) _bossCamera->setPosition(_startingCameraBossRoomPosition);
    // The full countdown restarts on entering and again on leaving.
    _bossAccessCurrentTimer = _settings->BossAccessTimer();
    Show(_doubleIncomeButton, value);
    Show(_doubleDamageButton, value);
    Show(_bossButton, false);  // the countdown's step shows it again once no fight runs
    if (ButtonPulse* pulse = BossPulse()) pulse->_IsReadyToPulse = false;
    if (GameManager* game = GameManager::Instance(scene())) {
        game->BossFight();
        engine::Log::info(SceneContext::Of(scene()).isBossFight ? "Into the boss room" : "Out of the boss room");
    }
}

void UIManager::RestartBossFight() {
    AdManager* ads = AdManager::Instance(scene());
    if (!ads) return;
    // The room goes off and at once on again: a fresh squad and a fresh countdown of its own.
    ads->ShowAd("RestartBossFight", [hud = engine::Handle<UIManager>(this)] {
        UIManager* ui = hud.get();
        // Only a fight still on screen starts over: the switch goes off and on again.
        if (!ui || !SceneContext::Of(ui->scene()).isBossFight) return;
        Show(ui->_bossFailPopUp, false);
        if (GameManager* game = GameManager::Instance(ui->scene())) {
            game->BossFight();
            game->BossFight();
        }
    });
}

void UIManager::ShowBossWinPopUp() {
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayBossWin();
    if (_bossWinSquad) _bossWinSquad->text = SavedText();
    Show(_bossWinPopUp, true);
    const BossRoom* room = Room();
    if (_bossWinPrize) _bossWinPrize->Show(room ? room->LastPrize() : 0.0f);
}

void UIManager::ShowBossFailPopUp() {
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayBossFail();
    Show(_bossFailPopUp, true);
    const BossRoom* room = Room();
    if (_bossFailPrize) _bossFailPrize->Show(room ? room->LastPrize() : 0.0f);
}

// --- the running-man chase -----------------------------------------------------------------------

void UIManager::ShowEventPopUp(float prize) {
    // The civilian got away: the same cheer as a siege survived.
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayBossWin();
    engine::Log::info("The civilian is saved");
    Show(_eventWinPopUp, true);
    if (_eventWinPrize) _eventWinPrize->Show(prize);
}

void UIManager::ShowEventReminderPopUp() {
    // The street is in view, or the player is in the boss room: nothing to remind of.
    if (!IsCameraHigherThanEvent() || SceneContext::Of(scene()).isBossFight) return;
    const RunningManManager* chase = RunningManManager::Instance(scene());
    Show(_eventReminderPopUp, true);
    startRoutine(EventReminderRoutine(chase ? chase->EventReminderDuration() : 1.0f));
}

engine::Routine UIManager::EventReminderRoutine(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Show(_eventReminderPopUp, false);
}

// --- the camera --------------------------------------------------------------------------------

engine::Camera* UIManager::MainCamera() const { return engine::Camera::main(scene()); }

UIManager::Finger UIManager::FirstFinger() const {
    const engine::Input& input = scene().system<engine::Input>();
    if (input.touchCount() > 0) {
        const engine::Touch& touch = input.touch(0);
        return {true, touch.phase, touch.deltaPosition};
    }
    // A notch up scrolls up, as a finger pulling the building down would.
    if (input.wheelDelta() != 0.0f) return {true, TouchPhase::Moved, {0.0f, -input.wheelDelta() * _pixelsPerWheelNotch}};
    return {};
}

void UIManager::MoveCamera() {
    const Finger finger = FirstFinger();
    const float deltaTime = scene().time().deltaTime();
    if (SceneContext::Of(scene()).isBossFight) MoveBossCamera(finger, deltaTime);
    else MoveBuildingCamera(finger, deltaTime);
}

bool UIManager::Glide(const Finger& finger, float deltaTime) {
    // Both cameras glide on when the finger rests or has lifted.
    const bool resting = finger.down ? finger.phase == TouchPhase::Stationary : _currentCameraSpeed > 0.0f;
    if (!resting) return false;
    _timeCameraIsMoving = 0.0f;
    _timeCameraIsSlowingDown += deltaTime;
    if (_currentCameraSpeed > 0.0f) {
        // From full speed down to zero; the frame that overshoots steps back a little.
        _currentCameraSpeed = _cameraSpeed * (1.0f - _timeCameraIsSlowingDown / _timeToStopCamera);
        return true;
    }
    _timeCameraIsSlowingDown = 0.0f;
    return false;
}

bool UIManager::Drag(const Finger& finger, float deltaTime) {
    if (!finger.down || finger.phase != TouchPhase::Moved) return false;
    const float screenHeight = static_cast<float>(scene().system<engine::Input>().screenHeight());
    if (glm::dot(finger.movement, finger.movement) <= _minMoveToDetect * screenHeight) return false;
    _timeCameraIsSlowingDown = 0.0f;
    _timeCameraIsMoving += deltaTime;
    _cameraMovementDirection = finger.movement;
    if (_currentCameraSpeed < _cameraSpeed) {
        _currentCameraSpeed = _cameraSpeed * _timeCameraIsMoving / _timeToReachFullCameraSpeed;
    } else {
        _currentCameraSpeed = _cameraSpeed;
    }
    return true;
}

void UIManager::MoveBuildingCamera(const Finger& finger, float deltaTime) {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    engine::SceneObject& view = camera->object();
    // The camera moves against the finger, so the building follows it.
    if (Glide(finger, deltaTime)) {
        MoveAlongOwnAxes(view, {0.0f, -deltaTime * _cameraMovementDirection.y * (_currentCameraSpeed / CameraSpeedFactor), 0.0f});
    }
    if (Drag(finger, deltaTime)) {
        MoveAlongOwnAxes(view, {0.0f, -deltaTime * (_currentCameraSpeed / CameraSpeedFactor) * finger.movement.y, 0.0f});
    }
    // From the ground floor up to the top of the built floors.
    glm::vec3 position = view.position();
    const float top = _startingCameraPosition.y + _settings->LaneSpacing() * static_cast<float>(BuiltFloors(scene()));
    if (position.y >= top) position.y = top;
    if (position.y <= _startingCameraPosition.y) position.y = _startingCameraPosition.y;
    view.setPosition(position);
}

// The rig is level, its camera looking down below it: the pan runs over the room's floor, along
// world x (the screen's right) and z (the screen's up), and the room follows the finger.
void UIManager::MoveBossCamera(const Finger& finger, float deltaTime) {
    if (!_bossCamera) return;
    if (Glide(finger, deltaTime)) {
        const float step = deltaTime * _currentCameraSpeed * BossGlideFactor;
        MoveInTheWorld(*_bossCamera, {_cameraMovementDirection.x * step, 0.0f, _cameraMovementDirection.y * step});
    }
    if (Drag(finger, deltaTime)) {
        const float step = -deltaTime * _currentCameraSpeed * CameraSpeedFactor;
        MoveInTheWorld(*_bossCamera, {step * finger.movement.x, 0.0f, step * finger.movement.y});
    }
    // Within a square over the room, always at the same height.
    const glm::vec3 start = _startingCameraBossRoomPosition;
    const glm::vec3 position = _bossCamera->position();
    _bossCamera->setPosition({std::clamp(position.x, start.x - _cameraBossHorizontalLimits, start.x + _cameraBossHorizontalLimits),
                              start.y,
                              std::clamp(position.z, start.z - _cameraBossVerticalLimits, start.z + _cameraBossVerticalLimits)});
}

void UIManager::SwitchLane(bool up) {
    if (isCameraMoving) return;
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    engine::SceneObject& view = camera->object();
    const glm::vec3 position = view.position();
    const float spacing = _settings->LaneSpacing();
    const bool allowed = up ? position.y < _startingCameraPosition.y + spacing * static_cast<float>(_settings->NumberOfStartingLanes())
                            : position.y > _startingCameraPosition.y;
    if (!allowed) return;
    isCameraMoving = true;
    const glm::vec3 target = position + glm::vec3(0.0f, up ? spacing : -spacing, 0.0f);
    scene().system<engine::Tweens>().move(view, target, SwitchLaneSeconds).onComplete([this] { isCameraMoving = false; });
}

void UIManager::ResetCamera() {
    if (engine::Camera* camera = MainCamera()) camera->object().setPosition(_startingCameraPosition);
}

float UIManager::MaxCameraY() const {
    return _startingCameraPosition.y + _settings->LaneSpacing() * static_cast<float>(BuiltFloors(scene()) + 2);
}

bool UIManager::IsCameraHigherThanEvent() const {
    const engine::Camera* camera = MainCamera();
    return camera && camera->object().position().y - _startingCameraPosition.y > EventVisibleHeight;
}

// --- taps --------------------------------------------------------------------------------------

void UIManager::AnalyseTaps() {
    // A press on the overlay, or on a button in the world, is not also a tap into the scene.
    if (const auto* events = scene().findSystem<engine::EventSystem>();
        events && (events->currentSelected() || events->consumedThisFrame())) {
        return;
    }
    const engine::Input& input = scene().system<engine::Input>();
    const bool touchBegan = input.touchCount() > 0 && input.touch(0).phase == TouchPhase::Began;
    // The window's mouse is both the first finger and the pointer button: one tap, one ray.
    const bool sameTap = touchBegan && input.pointerButtonDown() && input.touch(0).position == input.pointerPosition();
    if (input.pointerButtonDown() && !sameTap) CastTap(input.pointerPosition(), PointerRayLength);
    if (touchBegan) CastTap(input.touch(0).position, TouchRayLength);
}

void UIManager::CastTap(glm::vec2 screenPoint, float maxDistance) {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    const engine::CameraView view = camera->view();
    const float margin = FingerMarginPixels / view.pixelsPerUnit();
    const auto hit = scene().system<engine::Physics>().raycast(view.screenToWorldRay(screenPoint), maxDistance, margin);
    const TapOutcome outcome = hit ? RaycastAnalysis(*hit) : TapOutcome::Nothing;
    if (outcome != TapOutcome::Acted) AnswerTap(*camera, screenPoint, outcome);
}

UIManager::TapOutcome UIManager::RaycastAnalysis(const engine::RaycastHit& hit) {
    engine::SceneObject& target = hit.collider->object();
    if (target.compareTag("Lane")) {
        // The floor's tap volumes lie three levels below the object that carries the floor.
        engine::SceneObject* parent = target.parent();
        engine::SceneObject* third = AncestorOf(target, 3);
        if (parent && parent->getComponentInParent<ILane>() && third) {
            if (ILane* lane = third->getComponentInParent<ILane>()) {
                lane->LaneClicked();
                // The boss room's floor does nothing with a tap, nor does a floor during the fight.
                return SceneContext::Of(scene()).isBossFight ? TapOutcome::Nothing : TapOutcome::Acted;
            }
        }
        return TapOutcome::Nothing;
    }
    if (target.compareTag("Bonus")) {
        Bonus* bonus = target.getComponentInParent<Bonus>();
        if (!bonus) return TapOutcome::Nothing;
        bonus->OnClick();
        return TapOutcome::Acted;
    }
    if (!target.compareTag("Zombie")) return TapOutcome::Nothing;
    AudioManager* audio = AudioManager::Instance(scene());
    IZombie* zombie = target.getComponent<IZombie>();
    const bool bossFight = SceneContext::Of(scene()).isBossFight;
    // Outside the boss room only the event's zombies can be sniped.
    if (!audio || !zombie || !(bossFight || zombie->EventZombie())) return TapOutcome::Nothing;
    if (!audio->IsSniperShotReady()) return TapOutcome::SniperReloading;  // no shot, no sound
    if (bossFight) {
        zombie->ReceiveDamage(std::numeric_limits<float>::max(), 0.0f);  // a certain kill
    } else {
        // The lesson is the shot itself: it counts even when the zombie survives it.
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::RunningMan);
        zombie->ReceiveDamage(1.0f, 0.0f);
    }
    audio->PlaySniperShot(1.0f);
    _sniperShotAt = scene().time().time();
    return TapOutcome::Acted;
}

void UIManager::AnswerTap(engine::Camera& camera, glm::vec2 screenPoint, TapOutcome outcome) {
    if (!_tapFeedback) return;
    if (outcome == TapOutcome::Nothing) {
        _tapFeedback->ShowMiss(camera, screenPoint);
        return;
    }
    // The reload lasts the sniper's shot clip, counted from the shot this HUD fired.
    const AudioManager* audio = AudioManager::Instance(scene());
    const float reload = audio && audio->_sniperShot ? audio->_sniperShot->length() : 0.0f;
    const float since = static_cast<float>(scene().time().time() - _sniperShotAt);
    const float done = reload > 0.0f ? std::clamp(since / reload, 0.0f, 1.0f) : 1.0f;
    _tapFeedback->ShowReload(camera, screenPoint, done, reload * (1.0f - done));
}

}  // namespace game
