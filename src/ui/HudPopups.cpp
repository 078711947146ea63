/*
 * Opens and closes the HUD's popups by switching scene objects on and off, and carries out what
 * some of them lead to. Wake must come before the instant-money and welcome-back popups, which
 * read the bonuses and balance it stores; Start must come before the upgrade popup can be reached.
 * An upgrade takes two calls: one opens the popup for a floor, the other raises that floor after
 * the purchase. Timed notices run as routines on the owning component.
 */
#include "ui/HudPopups.hpp"

#include "ads/AdManager.hpp"
#include "core/Bonuses.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "core/TrainingSteps.hpp"
#include "core/Utils.hpp"
#include "floors/Lane.hpp"
#include "platform/base/Log.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sounds/AudioManager.hpp"
#include "ui/HudElements.hpp"
#include "ui/RisingAmount.hpp"
#include "ui/UpgradePopup.hpp"
#include "ui/WelcomeBack.hpp"

namespace game {

namespace {

constexpr float AdNotReadySeconds = 0.75f;

}  // namespace

engine::Scene& HudPopups::scene() const { return _owner.scene(); }

void HudPopups::Wake(const Settings& settings, const Bonuses& bonuses) {
    _settings = &settings;
    _bonuses = &bonuses;
}

// Until this runs the handle is empty, so both UpgradeLane overloads still handle their lesson but
// open no popup and raise no floor.
void HudPopups::Start() { _upgradePopupRef = parts.upgradePopup; }

// --- floor upgrades ----------------------------------------------------------------------------

void HudPopups::UpgradeLane(Lane& lane) {
    // Opening an affordable upgrade is the first upgrade lesson, even if the player cancels.
    if (lane.UpgradeCost() <= GameManager::Money(scene())) {
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::LaneUpgrade1);
    }
    // Cleared even when the upgrade is too dear; the level-up lesson in HudValues begins only
    // while this flag is false.
    SceneContext::Of(scene()).IsTrainingInProgress = false;
    if (UpgradePopup* popup = _upgradePopupRef.get()) popup->Init(lane);
}

void HudPopups::UpgradeLane(int ranks) {
    if (!GameManager::IsTrainingStepDone(scene(), TrainingSteps::LaneUpgrade2)) {
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::LaneUpgrade2);
        // Cleared only the first time, so a later purchase does not end another lesson that is
        // running.
        SceneContext::Of(scene()).IsTrainingInProgress = false;
    }
    hud::PlayLaneUpgrade(scene());
    // The popup keeps the floor it was opened for last, also once it is closed.
    const UpgradePopup* popup = _upgradePopupRef.get();
    if (Lane* lane = popup ? popup->CurrentLane() : nullptr)
        for (int rank = 0; rank < ranks; ++rank) lane->UpgradeLane();
}

// --- bonus popups, settings, quit and the ads' notice -------------------------------------------

void HudPopups::ShowInstantMoneyPopUp() {
    if (parts.instantMoneyValue) {
        parts.instantMoneyValue->text =
            "Your reward is \n" +
            Utils::StringFromNumber(scene(), _bonuses->InstantMoney(GameManager::PlayIncome(scene()))) + " $";
    }
    hud::Show(parts.instantMoneyPopUp, true);
}

void HudPopups::ShowIncomePopUp() {
    // TAKE is switched on again because OfferIncomeVideo hides it on the same popup.
    hud::Show(parts.doubleIncomeTake, true);
    hud::Show(parts.doubleIncomePopUp, true);
}

void HudPopups::ShowDamagePopUp() {
    hud::Show(parts.doubleDamageTake, true);
    hud::Show(parts.doubleDamagePopUp, true);
}

void HudPopups::OfferIncomeVideo() {
    hud::Show(parts.doubleIncomeTake, false);
    hud::Show(parts.doubleIncomePopUp, true);
}

void HudPopups::OfferDamageVideo() {
    hud::Show(parts.doubleDamageTake, false);
    hud::Show(parts.doubleDamagePopUp, true);
}

void HudPopups::ShowSettingsPopUp() { hud::Show(parts.settingsPopup, true); }

void HudPopups::ShowQuitPopUp() { hud::Show(parts.quitPopUp.get(), true); }

// Several notices may overlap: each hides the notice when its own time is over.
void HudPopups::ShowAdNotReady() { _owner.startRoutine(AdNotReadyRoutine()); }

engine::Routine HudPopups::AdNotReadyRoutine() {
    engine::SceneObject* notice = parts.adNotReady ? &parts.adNotReady->object() : nullptr;
    hud::Show(notice, true);
    // The starting frame's time counts too: with frames of 0.25 s the sum goes 0.25, 0.5, 0.75 and
    // the notice is hidden on the third frame after this one. The wait before the loop keeps it up
    // until the next frame even when this one was very long.
    float elapsed = scene().time().deltaTime();
    co_await engine::NextFrame{};
    while (elapsed < AdNotReadySeconds) {
        elapsed += scene().time().deltaTime();
        co_await engine::NextFrame{};
    }
    hud::Show(notice, false);
}

// --- welcome back ------------------------------------------------------------------------------

void HudPopups::ShowWelcomeBack(const GameManager& game) {
    // A restart or a short look away is paid silently: the popup greets a real absence.
    const bool away = game.OfflineSeconds() >= static_cast<double>(_settings->WelcomeBackAfter());
    // An absence exactly as long as the threshold counts. The negated comparison also turns away a
    // NaN payment, not just zero or less.
    if (!away || !(game.OfflinePayment() > 0.0f) || !parts.welcomeBackPopUp) return;
    if (parts.welcomeBackMessage)
        parts.welcomeBackMessage->text = WelcomeBack::Message(game.OfflineSeconds(), game.OfflinePayment());
    hud::Show(parts.welcomeBackPopUp, true);
}

bool HudPopups::IsWelcomeBackShown() const {
    // A popup under a hidden parent counts as not shown, even if it is active itself.
    return parts.welcomeBackPopUp && parts.welcomeBackPopUp->activeInHierarchy();
}

void HudPopups::DoubleTheTimeAwaysPay() {
    AdManager* ads = AdManager::Instance(scene());
    if (!ads) return;
    // The popups live as long as their HUD, which the handle checks.
    ads->ShowAd("DoubleTimeAway", [owner = engine::Handle<engine::Component>(&_owner), this] {
        // The owner is checked first, since scene() reads through this object, which must not be
        // touched once the HUD is gone.
        GameManager* game = owner.get() ? GameManager::Instance(scene()) : nullptr;
        if (!game) return;
        game->ChangeMoneyAmount(game->OfflinePayment());
        hud::PlayLaneUpgrade(scene());
        hud::Show(parts.welcomeBackPopUp, false);
    });
}

// --- the running-man chase -----------------------------------------------------------------------

void HudPopups::ShowEventPopUp(float prize) {
    // The civilian got away: the same cheer as a siege survived.
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayBossWin();
    engine::Log::info("The civilian is saved");
    hud::Show(parts.eventWinPopUp, true);
    if (parts.eventWinPrize) parts.eventWinPrize->Show(prize);
}

void HudPopups::ShowEventReminderPopUp(float seconds) {
    hud::Show(parts.eventReminderPopUp, true);
    _owner.startRoutine(EventReminderRoutine(seconds));
}

engine::Routine HudPopups::EventReminderRoutine(float seconds) {
    // The waits are independent: with 5 s asked at 0 s and again at 3 s, the first one hides the
    // reminder at 5 s.
    co_await engine::WaitSeconds{seconds};
    hud::Show(parts.eventReminderPopUp, false);
}

}  // namespace game
