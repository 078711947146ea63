#include "ui/UIManager.hpp"

#include <spdlog/fmt/fmt.h>

#include "audio/AudioManager.hpp"
#include "bonuses/Bonuses.hpp"
#include "core/GameManager.hpp"
#include "core/Settings.hpp"
#include "core/Utils.hpp"
#include "floors/ILane.hpp"
#include "platform/Log.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Text.hpp"
#include "tutorial/TrainingManager.hpp"
#include "tutorial/TrainingSteps.hpp"
#include "ui/UpgradePopup.hpp"

namespace game {

namespace {

constexpr int Step(TrainingSteps step) { return static_cast<int>(step); }

std::string MoneyText(float money) { return "$ " + Utils::StringFromNumber(money); }

}  // namespace

void UIManager::UpdateMoney(float value) {
    if (engine::Text* money = _moneyRef.get()) money->text = MoneyText(value);
}

void UIManager::UpdateValues() {
    // The level shows in its shortest form: whole levels without decimals.
    if (_level && GameManager::Instance) _level->text = fmt::format("LVL {}", GameManager::Instance->CurrentLevel());
    UpdateMoney(GameManager::Money());
}

void UIManager::UpdateLevelUpButton(float value) {
    // The bar, the button with its pulse and the level-up hint come with their widgets; the
    // fraction is kept for them.
    _levelUpFraction = value;
}

void UIManager::ShowQuitPopUp() {
    if (_quitPopUp) _quitPopUp->setActive(true);
}

void UIManager::UpgradeLane(ILane& lane, std::function<void()> upgradeLane) {
    LaneUpgrade = std::move(upgradeLane);
    if (GameManager* game = GameManager::Instance; game && lane.UpgradeCost() <= GameManager::Money()) {
        game->MarkTrainingStepDone(Step(TrainingSteps::LaneUpgrade1));
    }
    TrainingManager::IsTrainingInProgress = false;
    if (_upgradePopupRef) _upgradePopupRef->Init(lane);
}

void UIManager::UpgradeLane() {
    if (GameManager* game = GameManager::Instance; game && !game->IsTrainingStepDone(Step(TrainingSteps::LaneUpgrade2))) {
        game->MarkTrainingStepDone(Step(TrainingSteps::LaneUpgrade2));
        TrainingManager::IsTrainingInProgress = false;
    }
    if (AudioManager::Instance) AudioManager::Instance->PlayLaneUpgrade();
    if (LaneUpgrade) LaneUpgrade();
}

void UIManager::onCreate() {
    if (Instance && Instance != this) {
        engine::Log::warning("Destroyed additional UIManager");
        scene().destroy(object());
        return;
    }
    Instance = this;
    if (!_settings) _settings = Settings::Load();
    if (!_bonuses) _bonuses = Bonuses::Load();
}

void UIManager::start() {
    if (Instance != this) return;
    _moneyRef = _money;
    _upgradePopupRef = _upgradePopup;
    // The first boss countdown after a start is half the normal one.
    _bossAccessCurrentTimer = _settings->BossAccessTimer() * 0.5f;
    startRoutine(StartSequence());
}

void UIManager::onDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    // Nothing of this HUD, nor a floor of its scene, may be reached once it is gone.
    _moneyRef.reset();
    _upgradePopupRef = nullptr;
    LaneUpgrade = nullptr;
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
    if (GameManager::Instance) GameManager::Instance->SetWelcomeOver(true);
}

// --- to be completed ---------------------------------------------------------------------------
void UIManager::LevelUp() {}
void UIManager::SetDoubleDamageTimer(float) {}
void UIManager::SetDoubleIncomeTimer(float) {}
void UIManager::ShowInstantMoneyPopUp() {}
void UIManager::ShowIncomePopUp() {}
void UIManager::ShowDamagePopUp() {}
void UIManager::ShowSettingsPopUp() {}
void UIManager::ShowAdNotReady() {}
void UIManager::OpenPrivacyPolicy() {}
void UIManager::OpenTermsOfService() {}
void UIManager::SwitchLane(bool) {}
void UIManager::ResetCamera() {}
float UIManager::MaxCameraY() const { return 0.0f; }
bool UIManager::IsCameraHigherThanEvent() const { return false; }
void UIManager::update(float) {}
engine::Routine UIManager::AdNotReadyRoutine() { co_return; }
void UIManager::MoveCamera() {}
void UIManager::AnalyseTaps() {}
void UIManager::RaycastAnalysis(const engine::RaycastHit&) {}

}  // namespace game
