#pragma once
#include "core/EventConnection.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"

namespace engine {
class Trail;
}

namespace game {

class IZombie;

/// The visible shot: flies straight along the muzzle's facing at the speed that covers the
/// distance to its target in its lifetime, and goes back to the pool when that time is up or
/// its target is gone. It deals no damage; whoever handles the shot does.
class Bullet : public engine::Component {
public:
    /// Sets up one flight of `lifetime` seconds at `target`. With a lifetime of 0 or less the
    /// bullet keeps the speed of its previous flight.
    void Init(float lifetime, engine::SceneObject& target);
    /// ZombieDied: the bullet vanishes when its own target dies.
    void OnZombieDied(IZombie* zombie);

    /// Flight speed, world units per second.
    float CalculatedSpeed() const { return _calculatedSpeed; }
    /// Seconds of flight left.
    float Lifetime() const { return _lifetime; }

    // Designer values, set by the template before the object wakes.
    engine::Trail* _trail = nullptr;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update(float deltaTime) override;

private:
    void Free();
    bool TargetIsGone() const;
    void HearDeathOfTarget();

    float _calculatedSpeed = 0.0f;
    float _lifetime = 0.0f;
    engine::ObjectHandle _target;
    EventConnection _targetDeath;  // to the death of its target's zombie, while it flies
};

}  // namespace game
