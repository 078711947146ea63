#pragma once
#include <memory>

#include "core/ISceneComponent.hpp"

namespace game {

class IMoveBehaviour;

/// A zombie as floors, the boss room, bullets and the spawner see it.
class IZombie : public ISceneComponent {
public:
    /// The zombie's template index, the key of its pool.
    virtual int Type() const = 0;
    /// True for zombies the player may shoot by tapping outside a boss fight.
    virtual bool EventZombie() const = 0;
    /// Walking speed, world units per second.
    virtual float MoveSpeed() const = 0;
    /// Money (and experience) paid when it dies.
    virtual float Reward() const = 0;
    /// Sets the zombie up for one life. The strategies are shared with the spawner, which keeps
    /// the pair it made last.
    virtual void Init(float health, float moveSpeed, float reward, float rewardAnimataionDuration, int type,
                      std::shared_ptr<IMoveBehaviour> moveBehaviour,
                      std::shared_ptr<IMoveBehaviour> meleeBehaviour) = 0;
    /// Takes `value` health away after `delay` seconds of game time (0: next frame).
    virtual void ReceiveDamage(float value, float delay) = 0;
};

}  // namespace game
