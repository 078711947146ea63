#pragma once

namespace game {

/// The falling bonuses as the game state's drop timer sees them.
class IBonusDrops {
public:
    virtual ~IBonusDrops() = default;
    /// Both timed bonuses (double damage and double income) are running.
    virtual bool IsBothBonusesActive() const = 0;
    /// Drops a double-damage icon.
    virtual void SpawnDoubleDamage() = 0;
};

}  // namespace game
