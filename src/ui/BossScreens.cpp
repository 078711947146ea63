#include "ui/BossScreens.hpp"

#include <spdlog/fmt/fmt.h>

#include "ads/AdManager.hpp"
#include "core/GameManager.hpp"
#include "core/Palette.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "core/TrainingSteps.hpp"
#include "core/Utils.hpp"
#include "platform/base/Log.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/BossRoom.hpp"
#include "sounds/AudioManager.hpp"
#include "ui/ButtonPulse.hpp"
#include "ui/CameraRig.hpp"
#include "ui/HudElements.hpp"
#include "ui/RisingAmount.hpp"

namespace game {

engine::Scene& BossScreens::scene() const { return _owner.scene(); }

void BossScreens::Start() { _bossAccessCurrentTimer = _settings->BossAccessTimer() * 0.5f; }

void BossScreens::ResumeCountdown(std::optional<float> left) {
    if (left) _bossAccessCurrentTimer = *left;
}

ButtonPulse* BossScreens::BossPulse() {
    if (!_bossPulse && parts.bossButton) _bossPulse = parts.bossButton->getComponent<ButtonPulse>();
    return _bossPulse.get();
}

void BossScreens::Tick() {
    hud::Show(parts.bossButton, !SceneContext::Of(scene()).isBossFight);
    if (ButtonPulse* pulse = BossPulse()) pulse->_IsReadyToPulse = _bossAccessCurrentTimer <= 0.0f;
    _bossAccessCurrentTimer -= scene().time().deltaTime();
    SetBossTimer(_bossAccessCurrentTimer);
}

void BossScreens::SetBossTimer(float bossAccessCurrentTimer) {
    engine::Text* timer = parts.escapeTimer;
    if (bossAccessCurrentTimer > 0.0f) {
        if (timer) {
            timer->text = hud::MinutesAndSeconds(bossAccessCurrentTimer);
            timer->color = palette::Ink;
        }
        return;
    }
    bool& IsTrainingInProgress = SceneContext::Of(scene()).IsTrainingInProgress;
    if (!GameManager::IsTrainingStepDone(scene(), TrainingSteps::Boss) && !IsTrainingInProgress) {
        engine::Log::info("Activate BossTraining");
        IsTrainingInProgress = true;
        hud::ShowHint(scene(), parts.bossTrainingHand, true);
        hud::ShowHint(scene(), parts.additionalBackground, true);
        // The button is drawn above the darkening layer, and goes back to its own place after.
        if (parts.bossButton) _bossButtonPlace = parts.bossButton->siblingIndex();
        if (parts.additionalBackground) parts.additionalBackground->setAsLastSibling();
        if (parts.bossButton) parts.bossButton->setAsLastSibling();
    }
    if (timer) {
        timer->text = "Ready!";
        timer->color = palette::MoneyGold;
    }
}

void BossScreens::ShowPreBossPopUp() {
    if (_bossAccessCurrentTimer > 0.0f) return;  // the room is still closed
    hud::ShowHint(scene(), parts.additionalBackground, false);
    // Back beneath the widgets above it, but not beneath the HUD's opaque band at the first place,
    // which would take every tap meant for it from then on.
    if (parts.bossButton && _bossButtonPlace >= 0) parts.bossButton->setSiblingIndex(_bossButtonPlace);
    _bossButtonPlace = -1;
    hud::ShowHint(scene(), parts.bossTrainingHand, false);
    // The lesson is the press itself, also when another hint holds the flag.
    bool& IsTrainingInProgress = SceneContext::Of(scene()).IsTrainingInProgress;
    if (!GameManager::IsTrainingStepDone(scene(), TrainingSteps::Boss) && IsTrainingInProgress) {
        IsTrainingInProgress = false;
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::Boss);
    }
    if (parts.preBossDuration) parts.preBossDuration->text = fmt::format("Hold out for {} seconds", BossFightSeconds());
    if (parts.preBossSquad) parts.preBossSquad->text = SquadText();
    if (BossRoom* room = Room()) room->OfferPrize();
    if (parts.preBossPrize) parts.preBossPrize->text = PrizeText();
    hud::Show(parts.preBossPopUp, true);
}

// One cop goes in for every built floor.
std::string BossScreens::SquadText() const {
    const int cops = hud::BuiltFloors(scene());
    return cops == 1 ? std::string("1 COP GOES IN") : fmt::format("{} COPS GO IN", cops);
}

BossRoom* BossScreens::Room() const {
    const GameManager* game = GameManager::Instance(scene());
    return game && game->BossRoom ? game->BossRoom->getComponent<BossRoom>() : nullptr;
}

// The win's reward to the eye: how many of the squad the van got out.
std::string BossScreens::SavedText() const {
    const BossRoom* room = Room();
    if (!room) return {};
    const int squad = room->CopsAmount();
    return fmt::format("\u2605 {} OF {} {} SAVED \u2605", room->CopsSaved(), squad, squad == 1 ? "COP" : "COPS");
}

// A prize says what it is before the player pays for it in time.
std::string BossScreens::PrizeText() const {
    const BossRoom* room = Room();
    return room ? "Prize: " + Utils::MoneyText(scene(), room->WinPrize()) : std::string();
}

float BossScreens::BossFightSeconds() const {
    // The room knows its own length (the balance and the player level). It has not woken before
    // the first fight, so it is asked through its object.
    const BossRoom* room = Room();
    return room ? room->EventDuration() : 0.0f;
}

void BossScreens::StartBossFight(bool value) {
    _camera.ResetBossCamera();
    // The full countdown restarts on entering and again on leaving.
    _bossAccessCurrentTimer = _settings->BossAccessTimer();
    hud::Show(parts.doubleIncomeButton, value);
    hud::Show(parts.doubleDamageButton, value);
    hud::Show(parts.bossButton, false);  // the countdown's step shows it again once no fight runs
    if (ButtonPulse* pulse = BossPulse()) pulse->_IsReadyToPulse = false;
    if (GameManager* game = GameManager::Instance(scene())) {
        game->BossFight();
        engine::Log::info(SceneContext::Of(scene()).isBossFight ? "Into the boss room" : "Out of the boss room");
    }
}

void BossScreens::RestartBossFight() {
    AdManager* ads = AdManager::Instance(scene());
    if (!ads) return;
    // The room goes off and at once on again: a fresh squad and a fresh countdown of its own.
    // The screens live as long as their HUD, which the handle checks.
    ads->ShowAd("RestartBossFight", [owner = engine::Handle<engine::Component>(&_owner), this] {
        // Only a fight still on screen starts over: the switch goes off and on again.
        if (!owner.get() || !SceneContext::Of(scene()).isBossFight) return;
        hud::Show(parts.failPopUp, false);
        if (GameManager* game = GameManager::Instance(scene())) {
            game->BossFight();
            game->BossFight();
        }
    });
}

void BossScreens::ShowBossWinPopUp() {
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayBossWin();
    if (parts.winSquad) parts.winSquad->text = SavedText();
    hud::Show(parts.winPopUp, true);
    const BossRoom* room = Room();
    if (parts.winPrize) parts.winPrize->Show(room ? room->LastPrize() : 0.0f);
}

void BossScreens::ShowBossFailPopUp() {
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayBossFail();
    hud::Show(parts.failPopUp, true);
    const BossRoom* room = Room();
    if (parts.failPrize) parts.failPrize->Show(room ? room->LastPrize() : 0.0f);
}

}  // namespace game
