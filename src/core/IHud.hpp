#pragma once

namespace game {

/// The HUD as the game state sees it: what it shows of the player's progress, and the quit
/// question of the back key.
class IHud {
public:
    virtual ~IHud() = default;
    /// Shows `money` ($) in the top bar.
    virtual void UpdateMoney(double money) = 0;
    /// Fills the level button's experience bar to `fill` (0..1; full means a level-up is ready).
    virtual void UpdateLevelUpButton(float fill) = 0;
    /// Shows the money and the level as they are now.
    virtual void UpdateValues() = 0;
    /// Asks whether the player wants to quit.
    virtual void ShowQuitPopUp() = 0;
};

}  // namespace game
