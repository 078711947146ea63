#include "ui/UpgradePopup.hpp"

#include <algorithm>
#include <string>

#include "core/Balance.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "core/TrainingSteps.hpp"
#include "core/Utils.hpp"
#include "floors/Lane.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Graphic.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/UIManager.hpp"

namespace game {

namespace {

// The rank at which the progress bar is full.
constexpr float kFullBarRank = 99.0f;

void SetText(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void UpgradePopup::Init(Lane& lane) {
    if (!_settings) _settings = Settings::Load();
    _currentLane = &lane;
    UpdateText();
    object().setActive(true);
    CheckTraining();
}

void UpgradePopup::UpdateText() {
    const Lane* lane = CurrentLane();
    if (!lane || !_settings) return;
    const Settings& s = *_settings;
    const int rank = lane->CurrentUpgradeLevel();
    const int number = lane->Floor() + 1;
    // Now is what the floor deals and pays; next is what one more rank makes of it.
    const float damage = lane->DamagePerShot();
    const float reward = lane->RewardPerZombie();

    if (progressFilling) progressFilling->fillAmount = std::clamp(static_cast<float>(rank) / kFullBarRank, 0.0f, 1.0f);
    SetText(_laneName, "Floor: " + std::to_string(number));
    SetText(_laneLevel, "Rank " + std::to_string(rank + 1));
    SetText(_upgradeCost, Utils::StringFromNumber(scene(), lane->UpgradeCost()) + " $");
    SetText(_damage, Utils::StringFromNumber(scene(), damage));
    SetText(_damage2, Utils::StringFromNumber(scene(), balance::DamageAfterUpgrade(s, damage)));
    SetText(_zombieReward, "$" + Utils::StringFromNumber(scene(), reward));
    SetText(_zombieReward2, "$" + Utils::StringFromNumber(scene(), balance::RewardAfterUpgrade(s, reward)));
}

bool UpgradePopup::CanUpgrade(const Lane& lane) const {
    return lane.UpgradeCost() <= GameManager::Money(scene()) && lane.CurrentUpgradeLevel() < MaxUpgradeLevel;
}

void UpgradePopup::Upgrade() {
    const Lane* lane = CurrentLane();
    GameManager* game = GameManager::Instance(scene());
    if (!lane || !game || !CanUpgrade(*lane)) return;
    game->ChangeMoneyAmount(-lane->UpgradeCost());
    // The lesson, the sound and the floor's own upgrade.
    if (UIManager* ui = UIManager::Instance(scene())) ui->UpgradeLane();
    UpdateText();
}

void UpgradePopup::Cancel() { object().setActive(false); }

void UpgradePopup::update(float) {
    CheckTraining();
    // The button takes presses either way; its colour tells whether one would buy anything.
    const Lane* lane = CurrentLane();
    TintUpgradeButton(lane && CanUpgrade(*lane) ? _activeButtonColor : _inactiveButtonColor);
}

void UpgradePopup::TintUpgradeButton(const engine::Color& color) {
    if (!_upgradeButton) return;
    // The button multiplies its own press tint onto this colour, so presses still show.
    engine::Graphic* graphic = _upgradeButton->targetGraphic.get();
    if (!graphic) graphic = _upgradeButton->object().getComponent<engine::Graphic>();
    if (graphic) graphic->color = color;
}

void UpgradePopup::CheckTraining() {
    if (GameManager::IsTrainingStepDone(scene(), TrainingSteps::LaneUpgrade2) ||
        !GameManager::IsTrainingStepDone(scene(), TrainingSteps::LaneUpgrade1)) {
        ShowHint(false);
        return;
    }
    bool& IsTrainingInProgress = SceneContext::Of(scene()).IsTrainingInProgress;
    if (IsTrainingInProgress) return;  // another hint, or this one, is up
    const Lane* lane = CurrentLane();
    if (lane && lane->UpgradeCost() <= GameManager::Money(scene())) {
        ShowHint(true);
        IsTrainingInProgress = true;
    }
}

void UpgradePopup::ShowHint(bool shown) {
    Show(_trainingHand.get(), shown);
    Show(_darkOverlay.get(), shown);
}

void UpgradePopup::onDisable() {
    // A hand left up would point at a closed popup, and its hold on the one-hint-at-a-time rule
    // would keep every other lesson waiting until an upgrade popup opens again.
    if (const engine::SceneObject* hand = _trainingHand.get(); hand && hand->activeSelf()) {
        ShowHint(false);
        // Once the upgrade is bought the hint has been handed back already, perhaps to another.
        if (!GameManager::IsTrainingStepDone(scene(), TrainingSteps::LaneUpgrade2)) {
            SceneContext::Of(scene()).IsTrainingInProgress = false;
        }
    }
    EventsManager::Broadcast<>(EventsType::UpgradePopUpclosed);
}

}  // namespace game
