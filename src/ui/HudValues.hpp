#pragma once
#include "platform/scene/Handle.hpp"

namespace engine {
class Button;
class Component;
class Image;
class Scene;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class LevelUpBanner;

/// The HUD's numbers: the money and the level in the top bar, the level-up button with its
/// experience bar, its pulse and its lesson, and the timers of the two bonus effects.
class HudValues {
public:
    /// The display of one timed bonus: its time left, its bar and its two looks.
    struct BonusTimer {
        engine::Text* duration = nullptr;
        engine::Image* bar = nullptr;
        engine::SceneObject* active = nullptr;
        engine::SceneObject* inactive = nullptr;
    };
    /// What the values show on; a missing part is skipped.
    struct Parts {
        engine::Text* money = nullptr;
        engine::Text* level = nullptr;
        engine::Button* levelUp = nullptr;  ///< carries a ButtonPulse
        engine::Image* levelUpFilling = nullptr;
        engine::SceneObject* levelUpTrainingHand = nullptr;
        engine::SceneObject* additionalBackground = nullptr;  ///< the lessons' darkening layer
        LevelUpBanner* levelUpBanner = nullptr;               ///< the news of a level-up and its reward
        BonusTimer doubleDamage;
        BonusTimer doubleIncome;
    };

    /// The values of `owner`'s HUD, shown in its scene.
    explicit HudValues(engine::Component& owner) : _owner(owner) {}

    Parts parts;                             ///< set by the scene before the HUD wakes
    float _bonusDurationToFillBar = 120.0f;  // seconds

    /// When the HUD starts: the money display is live from now on, and both bonus timers show
    /// their inactive look.
    void Start();
    /// Shows "$ " and the number text of `value` ($) on the money display, once started.
    void UpdateMoney(double value);
    /// Refreshes the level ("LVL 4") and money texts.
    void UpdateValues();
    /// `value` is the experience fraction; 1 or more means a level-up is available: the bar, the
    /// button (pressable and white exactly then), its pulse and the level-up hint follow it.
    void UpdateLevelUpButton(float value);
    /// The experience fraction last given to UpdateLevelUpButton.
    float LevelUpFraction() const { return _levelUpFraction; }
    /// The level-up button's operation: the level, its reward, a fanfare and the level-up banner.
    void LevelUp();
    /// A bonus display, with the effect's remaining seconds (0 or less: inactive).
    void SetDoubleDamageTimer(float value) const { SetBonusTimer(value, parts.doubleDamage); }
    void SetDoubleIncomeTimer(float value) const { SetBonusTimer(value, parts.doubleIncome); }

private:
    engine::Scene& scene() const;
    void SetBonusTimer(float value, const BonusTimer& timer) const;

    engine::Component& _owner;
    /// `parts.money` once the HUD has started; empty before and once it is gone.
    engine::Handle<engine::Text> _moneyRef;
    float _levelUpFraction = 0.0f;
};

}  // namespace game
