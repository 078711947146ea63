/*
 * Pushes the game's numbers into the HUD's texts, bars and buttons when a caller reports a change;
 * nothing here polls. Start opens the money display, so UpdateMoney writes nothing before it.
 * UpdateLevelUpButton makes the button usable and may begin the level-up lesson, while LevelUp
 * ends that lesson and has the game state raise the level. Both use the scene's training flag,
 * which HudPopups also clears, and the level-up lesson waits while it is set.
 */
#include "ui/HudValues.hpp"

#include <spdlog/fmt/fmt.h>

#include "analytics/FacebookManager.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/TrainingSteps.hpp"
#include "core/Utils.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Graphic.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sounds/AudioManager.hpp"
#include "ui/ButtonPulse.hpp"
#include "ui/HudElements.hpp"
#include "ui/LevelUpBanner.hpp"

namespace game {

namespace {

const engine::Color LevelUpReadyTint = engine::Color::white();
const engine::Color LevelUpWaitingTint = engine::Color::grey();

// The level shows in its shortest form: whole levels without decimals.
std::string LevelText(float level) { return fmt::format("LVL {}", level); }

// The graphic a button tints: its target, else the first graphic on its object.
engine::Graphic* ImageOf(engine::Button& button) {
    if (engine::Graphic* target = button.targetGraphic.get()) return target;
    return button.object().getComponent<engine::Graphic>();
}

}  // namespace

engine::Scene& HudValues::scene() const { return _owner.scene(); }

void HudValues::Start() {
    _moneyRef = parts.money;
    SetDoubleDamageTimer(0.0f);
    SetDoubleIncomeTimer(0.0f);
}

void HudValues::UpdateMoney(double value) {
    if (engine::Text* money = _moneyRef.get()) money->text = Utils::MoneyText(scene(), value);
}

void HudValues::UpdateValues() {
    const GameManager* game = GameManager::Instance(scene());
    if (parts.level && game) parts.level->text = LevelText(game->CurrentLevel());
    UpdateMoney(GameManager::Money(scene()));
}

void HudValues::UpdateLevelUpButton(float value) {
    // Kept before the early return, so LevelUpFraction is right even on a HUD without the button.
    _levelUpFraction = value;
    const bool ready = value >= 1.0f;
    if (parts.levelUpFilling) parts.levelUpFilling->fillAmount = value;
    engine::Button* levelUp = parts.levelUp;
    if (!levelUp) return;
    levelUp->interactable = ready;
    if (engine::Graphic* image = ImageOf(*levelUp)) image->color = ready ? LevelUpReadyTint : LevelUpWaitingTint;
    if (auto* pulse = levelUp->object().getComponent<ButtonPulse>()) pulse->_IsReadyToPulse = ready;

    bool& IsTrainingInProgress = SceneContext::Of(scene()).IsTrainingInProgress;
    // The flag set below keeps later calls from raising the hint again while the lesson runs; if
    // another lesson holds it, the hint waits for a later call.
    if (GameManager::IsTrainingStepDone(scene(), TrainingSteps::LevelUp) || !levelUp->interactable ||
        IsTrainingInProgress) {
        return;
    }
    IsTrainingInProgress = true;
    hud::ShowHint(scene(), parts.levelUpTrainingHand, true);
    hud::ShowHint(scene(), parts.additionalBackground, true);
    // The button is drawn above the darkening layer.
    if (parts.additionalBackground) parts.additionalBackground->setAsLastSibling();
    // Must follow the layer's move: whichever is made the last sibling later is drawn on top.
    levelUp->object().setAsLastSibling();
}

void HudValues::LevelUp() {
    bool& IsTrainingInProgress = SceneContext::Of(scene()).IsTrainingInProgress;
    // The step is marked only while a lesson is in progress; levelling up before the hint has
    // appeared leaves it open.
    if (!GameManager::IsTrainingStepDone(scene(), TrainingSteps::LevelUp) && IsTrainingInProgress) {
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::LevelUp);
        IsTrainingInProgress = false;
    }
    hud::ShowHint(scene(), parts.additionalBackground, false);
    hud::ShowHint(scene(), parts.levelUpTrainingHand, false);
    hud::PlayLaneUpgrade(scene());
    // A level-up is bigger news than an upgrade: a fanfare over it and a banner with what it paid.
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayLevelUp();
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    // Comes before the banner, which reads CurrentLevel after the raise.
    const float reward = game->LevelUp();
    FacebookManager::LevelUp(scene());
    // The level label was refreshed by the game state itself, as for every level-up.
    if (parts.levelUpBanner) parts.levelUpBanner->Show(game->CurrentLevel(), reward);
}

void HudValues::SetBonusTimer(float value, const BonusTimer& timer) const {
    // A remainder of 0.4 s still has the active look, though its text already reads 00:00.
    const bool running = value > 0.0f;
    if (timer.duration) {
        timer.duration->object().setActive(running);
        timer.duration->text = hud::MinutesAndSeconds(value);
    }
    // With the default 120 s, 30 s fills a quarter of the bar and 150 s shows it full.
    if (timer.bar) timer.bar->fillAmount = value > _bonusDurationToFillBar ? 1.0f : value / _bonusDurationToFillBar;
    hud::Show(timer.active, running);
    hud::Show(timer.inactive, !running);
}

}  // namespace game
