/*
 * Launches bullets from a pool and takes them back: Spawn reuses the last freed bullet or
 * instantiates one when none is waiting, and Free parks it inactive.
 */
#include "actors/BulletSpawner.hpp"

#include <algorithm>

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void BulletSpawner::onCreate() {
    if (ClaimInstance()) _bullets.reserve(32);
}

void BulletSpawner::onDestroy() { ReleaseInstance(); }

void BulletSpawner::Spawn(engine::SceneObject& startPosition, engine::SceneObject& target, float lifetime) {
    Bullet& bullet = TakeBullet();
    engine::SceneObject& body = bullet.object();
    body.setParent(&object());
    body.setPosition(startPosition.position());
    body.setRotation(startPosition.rotation());
    // Init comes after the placement, because it derives the speed from the distance to the
    // target, and before activation, because a pooled bullet's onEnable listens to the target set
    // here.
    bullet.Init(lifetime, target);
    body.setActive(true);
}

Bullet& BulletSpawner::TakeBullet() {
    if (_bullets.empty()) return _bulletTemplate.instantiate(scene(), &object());
    Bullet* bullet = _bullets.back();
    _bullets.pop_back();
    return *bullet;
}

void BulletSpawner::Free(Bullet& bullet) {
    _bullets.push_back(&bullet);
    bullet.object().setActive(false);
}

void BulletSpawner::Forget(Bullet& bullet) {
    _bullets.erase(std::remove(_bullets.begin(), _bullets.end(), &bullet), _bullets.end());
}

}  // namespace game
