#pragma once

namespace engine {
class SceneObject;
}

namespace game {

/// The HUD as the falling bonuses see it: where icons fall, the popups a tapped icon opens, the
/// effects' timer displays and the height above the building where the instant money drops.
class IBonusHud {
public:
    virtual ~IBonusHud() = default;
    /// The HUD's element in the world: a node that rides with the building camera, its origin
    /// at the top edge of the view and its units the screen's pixels; the icons of the HUD fall
    /// under it. nullptr while there is none.
    virtual engine::SceneObject* BonusScreen() const = 0;
    /// The height of the HUD's rectangle, in the units of `BonusScreen`.
    virtual float HudHeight() const = 0;
    /// The height at which a falling instant-money icon is placed (world units).
    virtual float MaxCameraY() const = 0;
    /// The timer displays, with the effect's remaining seconds (0 or less: inactive).
    virtual void SetDoubleDamageTimer(float value) = 0;
    virtual void SetDoubleIncomeTimer(float value) = 0;
    /// The popups of a tapped icon.
    virtual void ShowDamagePopUp() = 0;
    virtual void ShowIncomePopUp() = 0;
    virtual void ShowInstantMoneyPopUp() = 0;
};

}  // namespace game
