#pragma once
#include <string>

#include "platform/scene/Handle.hpp"
#include "platform/scene/Routine.hpp"

namespace engine {
class Component;
class Scene;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class Bonuses;
class GameManager;
class Lane;
class RisingAmount;
class Settings;
class UpgradePopup;

/// The popups and notices the HUD opens for the rest of the game: a floor's upgrade popup, the
/// popups of the bonuses, the settings and the quit question, the "no ad ready" notice, the
/// welcome back after a real absence, and the running-man chase's win popup and reminder.
class HudPopups {
public:
    /// What the popups are; a missing one is skipped.
    struct Parts {
        UpgradePopup* upgradePopup = nullptr;
        engine::SceneObject* settingsPopup = nullptr;
        engine::ObjectHandle quitPopUp;
        engine::SceneObject* instantMoneyPopUp = nullptr;
        engine::Text* instantMoneyValue = nullptr;
        engine::SceneObject* doubleDamagePopUp = nullptr;
        engine::SceneObject* doubleDamageTake = nullptr;  // the TAKE buttons of the two popups
        engine::SceneObject* doubleIncomePopUp = nullptr;
        engine::SceneObject* doubleIncomeTake = nullptr;
        engine::Text* adNotReady = nullptr;
        /// Shown once after the welcome picture when the start paid for a real absence.
        engine::SceneObject* welcomeBackPopUp = nullptr;
        engine::Text* welcomeBackMessage = nullptr;
        engine::SceneObject* eventReminderPopUp = nullptr;
        engine::SceneObject* eventWinPopUp = nullptr;
        RisingAmount* eventWinPrize = nullptr;  ///< the chase's win popup's prize
    };

    /// The popups of `owner`'s HUD; its routines time the notices.
    explicit HudPopups(engine::Component& owner) : _owner(owner) {}

    Parts parts;  ///< set by the scene before the HUD wakes

    /// When the HUD is made: the scene's balance and bonuses that the popups show.
    void Wake(const Settings& settings, const Bonuses& bonuses);
    /// When the HUD starts: the upgrade popup is reached from now on.
    void Start();

    /// Opens the upgrade popup for `lane`; opening an affordable upgrade completes the first
    /// upgrade lesson, even if cancelled.
    void UpgradeLane(Lane& lane);
    /// The purchase of `ranks` ranks, after the popup has charged their prices: the second
    /// upgrade lesson, one upgrade sound and the ranks of the floor whose popup was opened last.
    void UpgradeLane(int ranks);

    /// The popups of a tapped icon: the free bonus (TAKE) or the improved one (WATCH AD).
    void ShowInstantMoneyPopUp();
    void ShowIncomePopUp();
    void ShowDamagePopUp();
    /// The HUD's bonus buttons open the same popups with only the video on offer.
    void OfferIncomeVideo();
    void OfferDamageVideo();
    void ShowSettingsPopUp();
    void ShowQuitPopUp();
    /// Shows the "no ad ready" notice for 0.75 s; several may overlap.
    void ShowAdNotReady();

    /// After the welcome picture: how long the game was closed and what it earned, when it was
    /// closed for the balance's WelcomeBackAfter at least and the time paid.
    void ShowWelcomeBack(const GameManager& game);
    /// True while the welcome back is up: a finger on it only closes it.
    bool IsWelcomeBackShown() const;
    /// The welcome back's ▶ x2: after a video watched to the end, the time away is paid once
    /// more, with the upgrade chime, and the popup closes; without a video nothing changes.
    void DoubleTheTimeAwaysPay();

    /// The chase is won: a cheer and the win popup, with the `prize` ($) it paid rising on it.
    void ShowEventPopUp(float prize);
    /// The reminder to look at the street, for `seconds` of game time; each hides it when its
    /// own time is over.
    void ShowEventReminderPopUp(float seconds);

private:
    engine::Scene& scene() const;
    engine::Routine AdNotReadyRoutine();
    engine::Routine EventReminderRoutine(float seconds);

    engine::Component& _owner;
    const Settings* _settings = nullptr;  // the scene's, held by its context
    const Bonuses* _bonuses = nullptr;
    /// `parts.upgradePopup` once the HUD has started; empty before and once it is gone.
    engine::Handle<UpgradePopup> _upgradePopupRef;
};

}  // namespace game
