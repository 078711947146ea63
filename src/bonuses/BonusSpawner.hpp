#pragma once
#include <memory>
#include <vector>

#include "core/EventConnection.hpp"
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
    /// Drops a double-damage icon down the HUD; a tap opens its popup. Icons come one at a time:
    /// one asked for within `_dropSpacing` seconds of the last waits its turn (below).
    void SpawnDoubleDamage() override;
    /// Drops a double-income icon down the HUD.
    void SpawnDoubleIncome();
    /// Drops an instant-money icon from above the building's top.
    void SpawnInstantMoney();
    /// Icons asked for and still waiting their turn.
    int WaitingDrops() const { return static_cast<int>(_waitingDrops.size()); }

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
    /// Seconds of play between two icons. The drop clocks keep running through a boss siege, so
    /// up to three icons fall due at its end: they come down one after another, each with room
    /// to be seen and caught, not side by side.
    float _dropSpacing = 5.0f;

protected:
    void onCreate() override;
    void update(float deltaTime) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Seconds left of each effect (0 or less: off).
    float _doubleDamageCurrentDuration = 0.0f;
    float _doubleIncomeCurrentDuration = 0.0f;

private:
    // The scene's designer data, taken from its context at creation.
    std::shared_ptr<const Bonuses> _bonuses;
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
    enum class Drop { DoubleDamage, DoubleIncome, InstantMoney };
    /// Drops `drop` now if its turn has come, else puts it in line.
    void Request(Drop drop);
    void Release(Drop drop);
    /// No waiting icon falls behind a video, in the boss room or under a popup.
    bool MayDrop() const;
    void DropOnHud(const engine::Template<Bonus>& icon, void (IBonusHud::*click)());
    void DropInstantMoney();
    IBonusHud* Hud() const;

    std::vector<Drop> _waitingDrops;  // oldest first
    float _sinceLastDrop = 0.0f;      // seconds of play
    bool _dropped = false;            // an icon has fallen in this scene

    engine::RoutineHandle _doubleDamageRoutine;
    engine::RoutineHandle _doubleIncomeRoutine;
    std::vector<EventConnection> _listening;  // its handlers on the bus while enabled
};

}  // namespace game
