#pragma once
#include <functional>
#include <memory>

#include "platform/Component.hpp"

namespace engine {
class Text;
}

namespace game {

class Lane;
class Settings;

/// The controller of the HUD overlay and of the camera. What exists so far: the money and level
/// texts, the welcome sequence that lets the game begin, and the hand-over to the upgrade popup.
class UIManager : public engine::Component {
public:
    static inline UIManager* Instance = nullptr;
    /// The upgrade operation of the floor whose upgrade popup was opened last.
    static inline std::function<void()> LaneUpgrade;

    /// Shows "$ " and the number text of `value` on the money display.
    static void UpdateMoney(float value);
    /// Refreshes the level and money texts.
    void UpdateValues();
    /// `value` is the experience fraction; 1 or more means a level-up is available.
    void UpdateLevelUpButton(float value);
    void ShowQuitPopUp();
    /// Opens the upgrade popup for `lane`; `upgradeLane` runs when the player buys an upgrade.
    static void UpgradeLane(Lane& lane, std::function<void()> upgradeLane);
    /// Runs the stored upgrade operation (the popup calls it after charging the price).
    static void UpgradeLane();

    // Designer values, set by the scene before the object wakes.
    engine::Text* _money = nullptr;
    engine::Text* _level = nullptr;
    float _startSequenceDuration = 0.75f;

protected:
    void onCreate() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine StartSequence();

    static inline engine::Text* _moneyRef = nullptr;
};

}  // namespace game
