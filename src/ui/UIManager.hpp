#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "bonuses/IBonusHud.hpp"
#include "core/EventConnection.hpp"
#include "core/IHud.hpp"
#include "core/SingleInstance.hpp"
#include "events/IEventScreens.hpp"
#include "floors/ILaneUpgradeOpener.hpp"
#include "ads/IAdNotices.hpp"
#include "tutorial/ITrainingHud.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"
#include "platform/scene/Routine.hpp"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
struct RaycastHit;
enum class TouchPhase;
}  // namespace engine

namespace game {

class BossRoom;
class Bonuses;
class GameManager;
class ButtonPulse;
class ILane;
class Lane;
class LevelUpBanner;
class RisingAmount;
class Settings;
class TapFeedback;
class UpgradePopup;

/// The single controller of the HUD overlay and of the camera: the money and level texts, the
/// level-up button with its experience bar, the two bonus timers, the popups other parts open
/// through it, the hand-over between a floor and the upgrade popup, the web pages, the building
/// camera's drag, glide and limits, the boss camera's pan, and what a tap into the scene hits.
/// It also runs the boss countdown on the boss button, the way into and out of the boss room
/// (the pre-boss popup, the win and fail screens, the restart of a lost fight after an ad), and
/// the running-man chase's two screens: its win popup and the short reminder to look at the street.
class UIManager : public engine::Component,
                  public IHud,
                  public ILaneUpgradeOpener,
                  public IAdNotices,
                  public IBonusHud,
                  public IEventScreens,
                  public ITrainingHud,
                  public SingleInstance<UIManager, IHud, ILaneUpgradeOpener, IAdNotices, IBonusHud, IEventScreens,
                                        ITrainingHud> {
public:
    /// True while an animated floor-to-floor camera move runs.
    bool isCameraMoving = false;

    // --- HUD ------------------------------------------------------------------------------------
    /// Shows "$ " and the number text of `value` ($) on the money display, once the HUD has
    /// started (before, nothing happens).
    void UpdateMoney(double value) override;
    /// Refreshes the level ("LVL 4") and money texts; a missing text is skipped.
    void UpdateValues() override;
    /// `value` is the experience fraction; 1 or more means a level-up is available: the bar, the
    /// button (pressable and white exactly then), its pulse and the level-up hint follow it.
    void UpdateLevelUpButton(float value) override;
    /// The experience fraction last given to UpdateLevelUpButton.
    float LevelUpFraction() const { return _levelUpFraction; }
    /// The level-up button's operation: the level, its reward, a fanfare and the level-up banner.
    void LevelUp();
    /// Opens the upgrade popup for `lane`; buying there raises that floor's rank. Opening an
    /// affordable upgrade completes the first upgrade lesson, even if cancelled.
    void UpgradeLane(Lane& lane) override;
    /// The purchase of `ranks` ranks, after the popup has charged their prices: the second
    /// upgrade lesson, one upgrade sound and the ranks of the floor whose popup was opened last.
    void UpgradeLane(int ranks = 1);
    /// The double-damage display, with the bonus's remaining seconds (0 or less: inactive).
    void SetDoubleDamageTimer(float value) override;
    void SetDoubleIncomeTimer(float value) override;
    /// The popups of a tapped icon: the free bonus (TAKE) or the improved one (WATCH AD).
    void ShowInstantMoneyPopUp() override;
    void ShowIncomePopUp() override;
    void ShowDamagePopUp() override;
    /// The HUD's bonus buttons open the same popups with only the video on offer: the free
    /// bonus is the prize of a caught icon.
    void OfferIncomeVideo();
    void OfferDamageVideo();
    /// The node the HUD's icons fall under, and its height (in its own units: pixels).
    engine::SceneObject* BonusScreen() const override { return _bonusScreen; }
    float HudHeight() const override { return _hudHeight; }
    void ShowSettingsPopUp();
    void ShowQuitPopUp() override;
    /// Shows the "no ad ready" notice for 0.75 s.
    void ShowAdNotReady() override;
    void OpenPrivacyPolicy();
    void OpenTermsOfService();

    // --- camera and taps --------------------------------------------------------------------------
    /// The floor-up and floor-down buttons: an animated move of one floor spacing in 0.2 s.
    void SwitchLane(bool up);
    /// The building camera jumps back to where it started (the running-man hint's way to the street).
    void ResetCamera() override;
    /// The height at which a falling instant-money bonus is placed.
    float MaxCameraY() const override;
    /// True when the main camera stands more than 2.5 above its start.
    bool IsCameraHigherThanEvent() const;

    // --- the boss room -----------------------------------------------------------------------------
    /// Seconds until the boss room may be entered (0 or less: it may).
    float BossAccessCurrentTimer() const { return _bossAccessCurrentTimer; }
    float BossCountdown() const override { return _bossAccessCurrentTimer; }
    /// The countdown's text ("07:30", "Ready!") and, once the room is open, the boss hint.
    void SetBossTimer(float bossAccessCurrentTimer);
    /// The boss button: opens the pre-boss popup once the room is open; nothing before.
    void ShowPreBossPopUp();
    /// Enters the boss room from the building or leaves it again; the bonus buttons are shown
    /// exactly when `value` is true. The full countdown restarts either way.
    void StartBossFight(bool value);
    /// A lost fight starts over after a rewarded video watched to the end; nothing else changes.
    void RestartBossFight();
    /// Bus handlers of BossKilled and BossFailed: the sound and the screen.
    void ShowBossWinPopUp();
    void ShowBossFailPopUp();
    /// Seconds the siege lasts at the player's level.
    float BossFightSeconds() const;
    /// The pre-boss popup's line of the squad's size: "3 COPS GO IN".
    std::string SquadText() const;
    /// The win screen's line of the cops saved: "★ 2 OF 3 COPS SAVED ★".
    std::string SavedText() const;
    /// The pre-boss popup's line of what the siege pays: "Prize: $ 1.2M".
    std::string PrizeText() const;

    // --- welcome back -----------------------------------------------------------------------------
    /// The welcome back's ▶ x2: after a video watched to the end, the time away is paid once
    /// more, with the upgrade chime, and the popup closes; without a video nothing changes.
    void DoubleTheTimeAwaysPay();

    // --- the running-man chase ----------------------------------------------------------------------
    /// The chase is won: a cheer and the win popup, with the `prize` ($) it paid rising on it.
    void ShowEventPopUp(float prize) override;
    /// The civilian came into view: when the player has scrolled up away from the street and no
    /// boss fight runs, the reminder shows for the chase's EventReminderDuration of game time.
    /// Several may overlap: each hides it when its own time is over.
    void ShowEventReminderPopUp() override;

    // --- designer values, set by the scene before the object wakes ---------------------------------
    std::string _privacyPolicyUrl;   ///< empty: read from the build settings at creation
    std::string _termsOfServiceUrl;  ///< empty: read from the build settings at creation
    float _bonusDurationToFillBar = 120.0f;  // seconds
    /// The welcome picture: shown at start for `_startSequenceDuration` seconds, then destroyed.
    engine::ObjectHandle _welcomeScreen;
    float _startSequenceDuration = 0.75f;  // seconds
    engine::SceneObject* _bossCamera = nullptr;
    float _timeToReachFullCameraSpeed = 0.25f;  // seconds
    float _minMoveToDetect = 0.02f;             // per pixel of screen height
    float _cameraBossVerticalLimits = 3.0f;     // world units along z
    float _cameraBossHorizontalLimits = 3.0f;   // world units along x
    float _cameraSpeed = 0.3f;
    float _timeToStopCamera = 0.1f;  // seconds
    /// The mouse wheel scrolls like a finger that moves this many pixels per notch: about a
    /// third of a floor per notch, drag and glide together, at 60 frames a second.
    float _pixelsPerWheelNotch = 85.0f;
    engine::Image* _levelUpFilling = nullptr;
    engine::Image* _doubleDamageDurationImage = nullptr;
    engine::Image* _doubleIncomeDurationImage = nullptr;
    engine::Button* _levelUp = nullptr;  ///< carries a ButtonPulse
    LevelUpBanner* _levelUpBanner = nullptr;  ///< optional: the news of a level-up and its reward
    engine::SceneObject* _doubleDamageActive = nullptr;
    engine::SceneObject* _doubleDamageInactive = nullptr;
    engine::SceneObject* _doubleIncomeActive = nullptr;
    engine::SceneObject* _doubleIncomeInactive = nullptr;
    engine::SceneObject* _bossButton = nullptr;
    engine::SceneObject* _doubleDamageButton = nullptr;
    engine::SceneObject* _doubleIncomeButton = nullptr;
    /// The HUD's element in the world: it rides with the building camera, its origin at the top
    /// edge of the view, one unit a pixel of the screen; the falling icons go under it.
    engine::SceneObject* _bonusScreen = nullptr;
    /// What a tap into the scene shows when it does nothing else (none: it shows nothing).
    TapFeedback* _tapFeedback = nullptr;
    float _hudHeight = 960.0f;  // pixels: the screen's height
    engine::SceneObject* _doubleDamageTake = nullptr;  // the TAKE buttons of the two popups
    engine::SceneObject* _doubleIncomeTake = nullptr;
    engine::Text* _money = nullptr;
    engine::Text* _level = nullptr;
    engine::Text* _doubleDamageDuration = nullptr;
    engine::Text* _doubleIncomeDuration = nullptr;
    engine::Text* _instantMoneyValue = nullptr;
    engine::Text* _escapeTimer = nullptr;
    engine::Text* _adNotReady = nullptr;
    UpgradePopup* _upgradePopup = nullptr;
    engine::SceneObject* _instantMoneyPopUp = nullptr;
    engine::SceneObject* _doubleDamagePopUp = nullptr;
    engine::SceneObject* _doubleIncomePopUp = nullptr;
    engine::SceneObject* _preBossPopUp = nullptr;
    engine::Text* _preBossDuration = nullptr;  ///< the pre-boss popup's line of how long it lasts
    engine::Text* _preBossSquad = nullptr;     ///< the pre-boss popup's line of how many cops go in
    engine::Text* _bossWinSquad = nullptr;     ///< the win screen's line of the cops saved
    engine::Text* _preBossPrize = nullptr;     ///< the pre-boss popup's line of the prize
    RisingAmount* _bossWinPrize = nullptr;     ///< the win screen's prize, counted up as it shows
    RisingAmount* _bossFailPrize = nullptr;    ///< the fail screen's share of it
    RisingAmount* _eventWinPrize = nullptr;    ///< the chase's win popup's prize
    engine::SceneObject* _bossFailPopUp = nullptr;
    engine::SceneObject* _bossWinPopUp = nullptr;
    engine::SceneObject* _settingsPopup = nullptr;
    engine::ObjectHandle _quitPopUp;
    /// Shown once after the welcome picture when the start paid for a real absence.
    engine::SceneObject* _welcomeBackPopUp = nullptr;
    engine::Text* _welcomeBackMessage = nullptr;
    engine::SceneObject* _eventReminderPopUp = nullptr;
    engine::SceneObject* _eventWinPopUp = nullptr;
    engine::SceneObject* _bossTrainingHand = nullptr;
    engine::SceneObject* _levelUpTrainingHand = nullptr;
    engine::SceneObject* _additionalBackground = nullptr;
    std::shared_ptr<const Settings> _settings;  // loaded by name when not set
    std::shared_ptr<const Bonuses> _bonuses;    // loaded by name when not set

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update(float deltaTime) override;
    void onDestroy() override;

private:
    /// What the camera follows in a frame: the first finger, or the mouse wheel, which scrolls
    /// as a finger moving in that frame would.
    struct Finger {
        bool down = false;
        engine::TouchPhase phase{};
        glm::vec2 movement{0.0f};  // pixels since the previous frame
    };

    engine::Routine StartSequence();
    /// After the welcome picture: how long the game was closed and what it earned, when it was
    /// closed for the balance's WelcomeBackAfter at least and the time paid.
    void ShowWelcomeBack(const GameManager& game);
    engine::Routine AdNotReadyRoutine();
    engine::Routine EventReminderRoutine(float seconds);
    /// The frame's step of the boss countdown.
    void BossTimer();
    /// The boss room, also before its first fight (it has not woken then); nullptr without one.
    BossRoom* Room() const;
    /// The ButtonPulse of the boss button, found on first use; nullptr when it has none.
    ButtonPulse* BossPulse();
    void SetBonusTimer(float value, engine::Text* duration, engine::Image* bar, engine::SceneObject* active,
                       engine::SceneObject* inactive) const;
    engine::Camera* MainCamera() const;
    Finger FirstFinger() const;
    void MoveCamera();
    void MoveBuildingCamera(const Finger& finger, float deltaTime);
    void MoveBossCamera(const Finger& finger, float deltaTime);
    /// The glide's speed step; false when there is nothing to glide (the camera does not move).
    bool Glide(const Finger& finger, float deltaTime);
    /// The drag's speed step; false when the finger did not move enough to drag.
    bool Drag(const Finger& finger, float deltaTime);
    /// What came of a tap's hit: something acted on it, nothing did, or it met the sniper's
    /// target while the sniper reloads.
    enum class TapOutcome { Acted, Nothing, SniperReloading };
    void AnalyseTaps();
    void CastTap(glm::vec2 screenPoint, float maxDistance);
    TapOutcome RaycastAnalysis(const engine::RaycastHit& hit);
    /// The puff or the reload ring for a tap at `screenPoint` that `outcome` left unanswered.
    void AnswerTap(engine::Camera& camera, glm::vec2 screenPoint, TapOutcome outcome);

    /// Scene time of the last sniper shot a tap fired: the reload ring starts from it.
    double _sniperShotAt = -1.0e9;
    /// `_money` once the HUD has started; empty before and once it is gone.
    engine::Handle<engine::Text> _moneyRef;
    /// `_upgradePopup` once the HUD has started; empty before and once it is gone.
    engine::Handle<UpgradePopup> _upgradePopupRef;

    glm::vec2 _cameraMovementDirection{0.0f};  // pixels
    float _currentCameraSpeed = 0.0f;
    float _timeCameraIsMoving = 0.0f;       // seconds
    float _timeCameraIsSlowingDown = 0.0f;  // seconds
    glm::vec3 _startingCameraPosition{0.0f};
    glm::vec3 _startingCameraBossRoomPosition{0.0f};
    float _bossAccessCurrentTimer = 0.0f;
    engine::Handle<ButtonPulse> _bossPulse;
    int _bossButtonPlace = -1;  // its place among its siblings while the boss lesson lifts it
    float _levelUpFraction = 0.0f;
    std::vector<EventConnection> _listening;  // its handlers on the bus while enabled
};

}  // namespace game
