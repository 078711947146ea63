#pragma once
#include "actors/Zombie.hpp"

namespace game {

/// A zombie of the running-man chase or the lone zombie of the street: made and owned by the
/// RunningManManager, never pooled. It dies for good (its object goes at the end of the death
/// clip) and leaves when it runs into a "Destructor" volume beyond either end of the street.
///
/// Its template sets `_isEventZombie`, so the sniper can hit it outside the boss fight.
class EventZombie : public Zombie {
public:
    /// The zombie's set-up, then the enabling reset once more: the new walking strategy is the
    /// one in use at once, and the zombie is alive and walking.
    void Init(float health, float moveSpeed, float reward, float rewardAnimataionDuration, int type,
              std::shared_ptr<IMoveBehaviour> moveBehaviour, std::shared_ptr<IMoveBehaviour> meleeBehaviour) override;
    /// The end of the death clip: the zombie goes.
    void OnDied() override;

protected:
    /// Going inactive hands nothing to the spawner: event zombies are not pooled.
    void onDisable() override {}
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
