#pragma once
#include <optional>
#include <string>

#include "platform/scene/Handle.hpp"

namespace engine {
class Component;
class Scene;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class BossRoom;
class ButtonPulse;
class CameraRig;
class RisingAmount;
class Settings;

/// The way into the boss room and out of it again: the countdown on the boss button with the
/// boss lesson, the pre-boss popup (how long, how many cops, what it pays), the switch into
/// and out of the room, the win and fail screens, and the restart of a lost fight after an ad.
class BossScreens {
public:
    /// What the screens show on; a missing part is skipped.
    struct Parts {
        engine::SceneObject* bossButton = nullptr;  ///< may carry a ButtonPulse
        engine::Text* escapeTimer = nullptr;        ///< the countdown on the boss button
        engine::SceneObject* bossTrainingHand = nullptr;
        engine::SceneObject* additionalBackground = nullptr;  ///< the lessons' darkening layer
        /// The HUD's bonus buttons, hidden while a fight runs.
        engine::SceneObject* doubleDamageButton = nullptr;
        engine::SceneObject* doubleIncomeButton = nullptr;
        engine::SceneObject* preBossPopUp = nullptr;
        engine::Text* preBossDuration = nullptr;  ///< the pre-boss popup's line of how long it lasts
        engine::Text* preBossSquad = nullptr;     ///< its line of how many cops go in
        engine::Text* preBossPrize = nullptr;     ///< its line of the prize
        engine::SceneObject* winPopUp = nullptr;
        engine::Text* winSquad = nullptr;  ///< the win screen's line of the cops saved
        RisingAmount* winPrize = nullptr;  ///< the win screen's prize, counted up as it shows
        engine::SceneObject* failPopUp = nullptr;
        RisingAmount* failPrize = nullptr;  ///< the fail screen's share of it
    };

    /// The boss screens of `owner`'s HUD; entering and leaving the room brings `camera`'s boss
    /// camera back over the room.
    BossScreens(engine::Component& owner, CameraRig& camera) : _owner(owner), _camera(camera) {}

    Parts parts;  ///< set by the scene before the HUD wakes

    /// When the HUD is made: the balance the countdown follows.
    void Wake(const Settings& settings) { _settings = &settings; }
    /// The first countdown after a start is half the balance's full one.
    void Start();
    /// A saved game's countdown goes on where it stood (none: the half one stays).
    void ResumeCountdown(std::optional<float> left);
    /// The frame's step of the countdown: it runs in the building and in the room, popups open
    /// or not.
    void Tick();
    /// Seconds until the boss room may be entered (0 or less: it may).
    float BossAccessCurrentTimer() const { return _bossAccessCurrentTimer; }
    /// The countdown's text ("07:30", "Ready!") and, once the room is open, the boss hint.
    void SetBossTimer(float bossAccessCurrentTimer);
    /// The boss button: opens the pre-boss popup once the room is open; nothing before.
    void ShowPreBossPopUp();
    /// Enters the boss room from the building or leaves it again; the bonus buttons are shown
    /// exactly when `value` is true. The full countdown restarts either way.
    void StartBossFight(bool value);
    /// A lost fight starts over after a rewarded video watched to the end; nothing else changes.
    void RestartBossFight();
    /// The outcome's sound and screen, with its prize rising on it.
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

private:
    engine::Scene& scene() const;
    /// The boss room, also before its first fight (it has not woken then); nullptr without one.
    BossRoom* Room() const;
    /// The ButtonPulse of the boss button, found on first use; nullptr when it has none.
    ButtonPulse* BossPulse();

    engine::Component& _owner;
    CameraRig& _camera;
    const Settings* _settings = nullptr;  // the scene's, held by its context
    float _bossAccessCurrentTimer = 0.0f;
    engine::Handle<ButtonPulse> _bossPulse;
    int _bossButtonPlace = -1;  // its place among its siblings while the boss lesson lifts it
};

}  // namespace game
