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
/// The boss room and the running man's event zombies are not in the game yet: once they are,
/// entering the room when it opens and sniping the event's zombies belong in `act` beside the
/// bonuses.
class Bot {
public:
    explicit Bot(BotPolicy policy) : policy_(policy) {}

    /// Plays one moment of `scene`: returns the purchases it made (upgrades and floors).
    int act(engine::Scene& scene);
    /// Icons taken so far, plain or through their video.
    int bonusesTaken() const { return bonusesTaken_; }

private:
    void closeWelcomeBack(engine::Scene& scene) const;
    void levelUp(engine::Scene& scene) const;
    void takeBonuses(engine::Scene& scene);
    /// Buys what pays back soonest while the money suffices; the number bought.
    int buy(engine::Scene& scene) const;

    BotPolicy policy_;
    int bonusesTaken_ = 0;
};

}  // namespace game
