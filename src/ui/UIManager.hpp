#pragma once
#include <functional>
#include <memory>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

namespace engine {
class Text;
}

namespace game {

class Bonuses;
class ILane;
class Settings;

/// The controller of the HUD overlay and of the camera. What exists so far: the money and level
/// texts, the experience fraction of the level-up bar, the quit popup, the welcome sequence that
/// lets the game begin, the start of the boss countdown, and the hand-over to the upgrade popup.
class UIManager : public engine::Component {
public:
    static inline UIManager* Instance = nullptr;
    /// The upgrade operation of the floor whose upgrade popup was opened last.
    static inline std::function<void()> LaneUpgrade;

    /// Shows "$ " and the number text of `value` ($) on the money display, once the HUD has
    /// started (before, nothing happens).
    static void UpdateMoney(float value);
    /// Refreshes the level ("LVL 4") and money texts; a missing text is skipped.
    void UpdateValues();
    /// `value` is the experience fraction; 1 or more means a level-up is available.
    void UpdateLevelUpButton(float value);
    /// The experience fraction last given to UpdateLevelUpButton.
    float LevelUpFraction() const { return _levelUpFraction; }
    /// Shows the quit popup, if the scene has one.
    void ShowQuitPopUp();
    /// Opens the upgrade popup for `lane`; `upgradeLane` runs when the player buys an upgrade.
    /// Opening an affordable upgrade completes the first upgrade lesson, even if cancelled.
    static void UpgradeLane(ILane& lane, std::function<void()> upgradeLane);
    /// Runs the stored upgrade operation (the popup calls it after charging the price).
    static void UpgradeLane();
    /// Seconds until the boss room may be entered (0 or less: it may).
    float BossAccessCurrentTimer() const { return _bossAccessCurrentTimer; }

    // Designer values, set by the scene before the object wakes.
    engine::Text* _money = nullptr;
    engine::Text* _level = nullptr;
    /// The welcome picture: shown at start for `_startSequenceDuration` seconds, then destroyed.
    engine::ObjectHandle _welcomeScreen;
    engine::ObjectHandle _quitPopUp;
    float _startSequenceDuration = 0.75f;  // seconds
    std::shared_ptr<const Settings> _settings;  // loaded by name when not set
    std::shared_ptr<const Bonuses> _bonuses;    // loaded by name when not set

protected:
    void onCreate() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine StartSequence();

    /// `_money` once the HUD has started; empty before and once it is gone.
    static inline engine::Handle<engine::Text> _moneyRef;

    float _bossAccessCurrentTimer = 0.0f;
    float _levelUpFraction = 0.0f;
};

}  // namespace game
