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

void Tint(engine::Button& button, const engine::Color& color) {
    // The button multiplies its own press tint onto this colour, so presses still show.
    engine::Graphic* graphic = button.targetGraphic.get();
    if (!graphic) graphic = button.object().getComponent<engine::Graphic>();
    if (graphic) graphic->color = color;
}

}  // namespace

void UpgradePopup::Init(Lane& lane) {
    _settings = SceneContext::Of(scene()).Balance();
    _currentLane = &lane;
    UpdateText();
    ShowChosenAmount();
    object().setActive(true);
    CheckTraining();
}

void UpgradePopup::ChooseAmount(UpgradeAmount amount) {
    _amount = amount;
    ShowChosenAmount();
    UpdateText();
}

int UpgradePopup::RanksShown() const {
    const Lane* lane = CurrentLane();
    if (!lane || !_settings) return 0;
    const int ranksLeft = MaxUpgradeLevel - lane->CurrentUpgradeLevel();
    int wanted = 1;
    if (_amount == UpgradeAmount::Ten) wanted = TenRanks;
    if (_amount == UpgradeAmount::Max)
        wanted = balance::AffordableRanks(*_settings, GameManager::Money(scene()), lane->UpgradeCost(), ranksLeft);
    // MAX with too little money for one rank shows what the next one costs, out of reach.
    return std::max(1, std::min(wanted, ranksLeft));
}

void UpgradePopup::UpdateText() {
    const Lane* lane = CurrentLane();
    if (!lane || !_settings) return;
    const Settings& s = *_settings;
    const int rank = lane->CurrentUpgradeLevel();
    const int number = lane->Floor() + 1;
    const int ranks = RanksShown();
    _shown = {lane, rank, ranks};
    // Now is what the floor deals and pays; after is what the ranks to buy make of it.
    const float damage = lane->DamagePerShot();
    const float reward = lane->RewardPerZombie();

    if (progressFilling) progressFilling->fillAmount = std::clamp(static_cast<float>(rank) / kFullBarRank, 0.0f, 1.0f);
    SetText(_laneName, "Floor: " + std::to_string(number));
    SetText(_laneLevel, "Rank " + std::to_string(rank + 1));
    SetText(_upgradeCost,
            Utils::StringFromNumber(scene(), balance::PriceOfRanks(s, lane->UpgradeCost(), ranks)) + " $");
    SetText(_priceCaption, _amount == UpgradeAmount::One ? "PRICE" : "PRICE \u00D7" + std::to_string(ranks));
    SetText(_damage, Utils::StringFromNumber(scene(), damage));
    SetText(_damage2, Utils::StringFromNumber(scene(), balance::DamageAfterUpgrades(s, damage, ranks)));
    SetText(_zombieReward, "$" + Utils::StringFromNumber(scene(), reward));
    SetText(_zombieReward2, "$" + Utils::StringFromNumber(scene(), balance::RewardAfterUpgrades(s, reward, ranks)));
}

bool UpgradePopup::CanUpgrade(const Lane& lane) const {
    const int ranks = RanksShown();
    return lane.CurrentUpgradeLevel() + ranks <= MaxUpgradeLevel &&
           balance::AffordableRanks(*_settings, GameManager::Money(scene()), lane.UpgradeCost(), ranks) == ranks;
}

void UpgradePopup::Upgrade() {
    const Lane* lane = CurrentLane();
    GameManager* game = GameManager::Instance(scene());
    if (!lane || !game || !_settings || !CanUpgrade(*lane)) return;
    const int ranks = RanksShown();
    // Each rank's price as a single purchase takes it, one after another.
    float price = lane->UpgradeCost();
    for (int rank = 0; rank < ranks; ++rank) {
        game->ChangeMoneyAmount(-price);
        price = balance::UpgradePriceAfterUpgrade(*_settings, price);
    }
    // The lesson, the sound and the floor's own upgrades.
    if (UIManager* ui = UIManager::Instance(scene())) ui->Popups().UpgradeLane(ranks);
    UpdateText();
}

void UpgradePopup::Cancel() { object().setActive(false); }

void UpgradePopup::update(float) {
    CheckTraining();
    const Lane* lane = CurrentLane();
    if (lane && Shown{lane, lane->CurrentUpgradeLevel(), RanksShown()} != _shown) UpdateText();
    // The button takes presses either way; its colour tells whether one would buy anything.
    TintUpgradeButton(lane && CanUpgrade(*lane) ? _activeButtonColor : _inactiveButtonColor);
}

void UpgradePopup::ShowChosenAmount() {
    for (std::size_t choice = 0; choice < _amountButtons.size(); ++choice) {
        const bool chosen = choice == static_cast<std::size_t>(_amount);
        const AmountButton& amount = _amountButtons[choice];
        if (amount.button) Tint(*amount.button, chosen ? _chosenAmountColor : _amountColor);
        if (amount.caption) amount.caption->color = chosen ? _chosenAmountInk : _amountInk;
    }
}

void UpgradePopup::TintUpgradeButton(const engine::Color& color) {
    if (_upgradeButton) Tint(*_upgradeButton, color);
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
    EventsManager::Of(scene()).Broadcast<>(EventsType::UpgradePopUpclosed);
}

}  // namespace game
