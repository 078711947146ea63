#pragma once
#include "sim/BotPolicy.hpp"

namespace engine {
class Scene;
}

namespace game {

/// The simulator's player. Between two frames it does what a player's taps would do, through
/// the game's own operations: the floor's upgrade plate and the popup's UPGRADE, the locked
/// floor's UNLOCK, the HUD's level button, a falling icon and its popup's TAKE or WATCH AD, the
/// welcome-back popup's OK. It reads what a player sees (money, prices, level) and never sets
/// the game's state itself.
///
/// When the boss button reads "Ready!" it goes into the room (the button, then FIGHT) and
/// snipes there, by a tap on the zombie nearest to a cop whenever the sniper is ready; the win
/// or fail screen takes it back to the building (a policy that retries, first through RETRY).
/// The building is hidden while the room is shown, so nothing else is done meanwhile.
///
/// In the building it snipes the street's event zombies the same way, one tap whenever the
/// sniper is ready: the running man's pack first, then the lone zombie, each once in view.
class Bot {
public:
    explicit Bot(BotPolicy policy) : policy_(policy) {}

    /// Plays one moment of `scene`: returns the purchases it made (upgrades and floors).
    int act(engine::Scene& scene);
    /// Icons taken so far, plain or through their video.
    int bonusesTaken() const { return bonusesTaken_; }

private:
    void closeWelcomeBack(engine::Scene& scene) const;
    /// Enters the boss room once it is open, fights and leaves; true while the siege holds the
    /// player (the room or its screens are shown).
    bool besiege(engine::Scene& scene);
    void enterBossRoom(engine::Scene& scene);
    /// A tap on the room's zombie nearest to a cop, when the sniper is ready.
    void snipe(engine::Scene& scene) const;
    /// A tap on an event zombie of the street in view, when the sniper is ready.
    void snipeStreet(engine::Scene& scene) const;
    void levelUp(engine::Scene& scene) const;
    void takeBonuses(engine::Scene& scene);
    /// Buys what pays back soonest while the money suffices; the number bought.
    int buy(engine::Scene& scene) const;

    BotPolicy policy_;
    int bonusesTaken_ = 0;
    bool retriedThisFight_ = false;
};

}  // namespace game
