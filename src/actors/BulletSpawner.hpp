#pragma once
#include <cstddef>
#include <vector>

#include "actors/Bullet.hpp"
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Template.hpp"

namespace game {

/// Fires the cosmetic bullets and keeps the pool of spent ones. Live bullets are children of
/// the spawner's object.
class BulletSpawner : public engine::Component, public SingleInstance<BulletSpawner> {
public:
    /// Fires a bullet from `startPosition` (a muzzle: its position and facing) at `target`,
    /// arriving after `lifetime` seconds.
    void Spawn(engine::SceneObject& startPosition, engine::SceneObject& target, float lifetime);
    /// Returns a bullet to the pool and deactivates it.
    void Free(Bullet& bullet);
    /// Drops a bullet that is being destroyed from the pool.
    void Forget(Bullet& bullet);
    /// Spent bullets waiting in the pool.
    std::size_t PooledCount() const { return _bullets.size(); }

    // Designer values, set by the scene before the object wakes.
    engine::Template<Bullet> _bulletTemplate;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    Bullet& TakeBullet();

    std::vector<Bullet*> _bullets;  // last freed first reused
};

}  // namespace game
