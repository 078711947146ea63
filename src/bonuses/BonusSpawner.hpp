#pragma once
#include <memory>

#include "core/EventsType.hpp"
#include "core/IBonusDrops.hpp"
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Routine.hpp"
#include "platform/scene/Template.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class Bonus;
class Bonuses;
class IBonusHud;

/// Drops the bonus icons, runs the timed double-damage and double-income effects and grants the
/// improved bonuses after a rewarded video. An effect's grant while it runs only adds its time;
/// the floors and the game state hear it start and end on the bus (`DoubleDamage`,
/// `DoubleIncome`). The timers stand still while a video plays, as the rest of the game does.
class BonusSpawner : public engine::Component, public IBonusDrops, public SingleInstance<BonusSpawner, IBonusDrops> {
public:
    /// Drops a double-damage icon down the HUD; a tap opens its popup.
    void SpawnDoubleDamage() override;
    /// Drops a double-income icon down the HUD.
    void SpawnDoubleIncome();
    /// Drops an instant-money icon from above the building's top.
    void SpawnInstantMoney();

    /// One grant of double damage: `Bonuses.DoubleDamage` seconds more, or a fresh countdown.
    void DoubleDamage();
    /// One grant of double income.
    void DoubleIncome();
    /// One instant-money award (the game state pays it).
    void InstantMoney();

    /// Below 0: one plain grant at once, no video. Otherwise a video of type "DoubleDamage" and,
    /// if it is watched to the end, `coefficient` grants.
    void ImprovedDoubleDamage(int coefficient);
    void ImprovedDoubleIncome(int coefficient);
    /// As above with instant money; the improved award ends with the upgrade sound.
    void ImprovedInstantMoney(int coefficient);
    /// Always a video, of type "AirDrop": once it is watched, `coefficient` grants of double
    /// income and of double damage.
    void AirDrop(int coefficient);

    /// Both timed effects have time left.
    bool IsBothBonusesActive() const override {
        return _doubleDamageCurrentDuration > 0.0f && _doubleIncomeCurrentDuration > 0.0f;
    }
    /// Seconds left of each effect (0 or less: off).
    float DoubleDamageCurrentDuration() const { return _doubleDamageCurrentDuration; }
    float DoubleIncomeCurrentDuration() const { return _doubleIncomeCurrentDuration; }

    /// Bus handlers: an effect that has ended forgets its countdown.
    void OnDoubleDamage(bool value);
    void OnDoubleIncome(bool value);

    // Designer values, set by the scene before the object wakes.
    engine::Template<Bonus> _doubleDamageTemplate;
    engine::Template<Bonus> _doubleIncomeTemplate;
    engine::Template<Bonus> _instantMoneyTemplate;
    /// Where the instant-money icon falls: a node at the world's origin whose units are the
    /// HUD's, so every icon falls at the same pace on the screen (nullptr: the top level).
    engine::SceneObject* _instantMoneyParent = nullptr;
    std::shared_ptr<const Bonuses> _bonuses;  // loaded by name when not set

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Seconds left of each effect (0 or less: off).
    float _doubleDamageCurrentDuration = 0.0f;
    float _doubleIncomeCurrentDuration = 0.0f;

private:
    /// What one timed effect needs: its seconds left, its countdown, its event and display.
    struct TimedEffect {
        float& duration;
        engine::RoutineHandle& routine;
        EventsType event;
        void (IBonusHud::*display)(float);
    };
    TimedEffect DoubleDamageEffect();
    TimedEffect DoubleIncomeEffect();

    void Grant(TimedEffect effect, float seconds);
    engine::Routine Countdown(TimedEffect effect, float seconds);
    /// A video of `type`; once watched to the end, `reward` runs on this spawner.
    void ShowAdFor(const char* type, void (*reward)(BonusSpawner&, int), int coefficient);
    void DropOnHud(const engine::Template<Bonus>& icon, void (IBonusHud::*click)());
    IBonusHud* Hud() const;

    engine::RoutineHandle _doubleDamageRoutine;
    engine::RoutineHandle _doubleIncomeRoutine;
};

}  // namespace game
