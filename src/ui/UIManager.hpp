#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/IAdNotices.hpp"
#include "bonuses/IBonusHud.hpp"
#include "core/EventConnection.hpp"
#include "core/IHud.hpp"
#include "core/SingleInstance.hpp"
#include "events/IEventScreens.hpp"
#include "floors/ILaneUpgradeOpener.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"
#include "platform/scene/Routine.hpp"
#include "tutorial/ITrainingHud.hpp"
#include "ui/BossScreens.hpp"
#include "ui/CameraRig.hpp"
#include "ui/HudPopups.hpp"
#include "ui/HudValues.hpp"
#include "ui/TapRouting.hpp"

namespace game {

class Bonuses;
class Settings;

/// The HUD controller: it owns the HUD's parts and runs them in its frame, and it is the HUD
/// that the rest of the game reaches through the narrow interfaces (the game state's IHud, a
/// floor's ILaneUpgradeOpener, the bonuses' IBonusHud, ...). Each part does one thing: the
/// values on show (`Values`), the cameras a finger moves (`Camera`), where a tap goes (`Taps`),
/// the way into and out of the boss room (`Boss`) and the popups the game opens (`Popups`).
/// It also plays the welcome picture at start and opens the web pages of the settings popup.
class UIManager
    : public engine::Component,
      public IHud,
      public ILaneUpgradeOpener,
      public IAdNotices,
      public IBonusHud,
      public IEventScreens,
      public ITrainingHud,
      public SingleInstance<UIManager, IHud, ILaneUpgradeOpener, IAdNotices, IBonusHud, IEventScreens, ITrainingHud> {
public:
    UIManager() : _values(*this), _camera(*this), _taps(*this), _boss(*this, _camera), _popups(*this) {}

    /// The HUD's parts, wired by the scene before the object wakes.
    HudValues& Values() { return _values; }
    const HudValues& Values() const { return _values; }
    CameraRig& Camera() { return _camera; }
    const CameraRig& Camera() const { return _camera; }
    TapRouting& Taps() { return _taps; }
    const TapRouting& Taps() const { return _taps; }
    BossScreens& Boss() { return _boss; }
    const BossScreens& Boss() const { return _boss; }
    HudPopups& Popups() { return _popups; }
    const HudPopups& Popups() const { return _popups; }

    // --- IHud ---------------------------------------------------------------------------------------
    void UpdateMoney(double value) override { _values.UpdateMoney(value); }
    void UpdateValues() override { _values.UpdateValues(); }
    void UpdateLevelUpButton(float value) override { _values.UpdateLevelUpButton(value); }
    void ShowQuitPopUp() override { _popups.ShowQuitPopUp(); }
    float BossCountdown() const override { return _boss.BossAccessCurrentTimer(); }
    // --- ILaneUpgradeOpener, IAdNotices -------------------------------------------------------------
    void UpgradeLane(Lane& lane) override { _popups.UpgradeLane(lane); }
    void ShowAdNotReady() override { _popups.ShowAdNotReady(); }
    // --- IBonusHud ----------------------------------------------------------------------------------
    engine::SceneObject* BonusScreen() const override { return _bonusScreen; }
    float HudHeight() const override { return _hudHeight; }
    float MaxCameraY() const override { return _camera.MaxCameraY(); }
    void SetDoubleDamageTimer(float value) override { _values.SetDoubleDamageTimer(value); }
    void SetDoubleIncomeTimer(float value) override { _values.SetDoubleIncomeTimer(value); }
    void ShowDamagePopUp() override { _popups.ShowDamagePopUp(); }
    void ShowIncomePopUp() override { _popups.ShowIncomePopUp(); }
    void ShowInstantMoneyPopUp() override { _popups.ShowInstantMoneyPopUp(); }
    // --- IEventScreens, ITrainingHud ----------------------------------------------------------------
    void ShowEventPopUp(float prize) override { _popups.ShowEventPopUp(prize); }
    /// The civilian came into view: when the player has scrolled up away from the street and no
    /// boss fight runs, the reminder shows for the chase's EventReminderDuration of game time.
    void ShowEventReminderPopUp() override;
    void ResetCamera() override { _camera.ResetCamera(); }

    /// Bus handlers of BossKilled and BossFailed: the sound and the screen.
    void ShowBossWinPopUp() { _boss.ShowBossWinPopUp(); }
    void ShowBossFailPopUp() { _boss.ShowBossFailPopUp(); }
    /// The settings popup's two web pages, in the desktop's browser.
    void OpenPrivacyPolicy();
    void OpenTermsOfService();

    // --- designer values, set by the scene before the object wakes ---------------------------------
    std::string _privacyPolicyUrl;   ///< empty: the build settings' at creation
    std::string _termsOfServiceUrl;  ///< empty: the build settings' at creation
    /// The welcome picture: shown at start for `_startSequenceDuration` seconds, then destroyed.
    engine::ObjectHandle _welcomeScreen;
    float _startSequenceDuration = 0.75f;  // seconds
    /// The HUD's element in the world: it rides with the building camera, its origin at the top
    /// edge of the view, one unit a pixel of the screen; the falling icons go under it.
    engine::SceneObject* _bonusScreen = nullptr;
    float _hudHeight = 960.0f;  // pixels: the screen's height

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update(float deltaTime) override;
    void onDestroy() override;

private:
    engine::Routine StartSequence();

    // The scene's designer data, taken from its context at creation.
    std::shared_ptr<const Settings> _settings;
    std::shared_ptr<const Bonuses> _bonuses;
    HudValues _values;
    CameraRig _camera;
    TapRouting _taps;
    BossScreens _boss;
    HudPopups _popups;
    std::vector<EventConnection> _listening;  // its handlers on the bus while enabled
};

}  // namespace game
