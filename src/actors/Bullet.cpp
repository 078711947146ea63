#include "actors/Bullet.hpp"

#include "actors/BulletSpawner.hpp"
#include "core/EventsManager.hpp"
#include "core/IZombie.hpp"
#include "core/SceneContext.hpp"
#include "platform/drawing/Trail.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void Bullet::Init(float lifetime, engine::SceneObject& target) {
    _lifetime = lifetime;
    _target = &target;
    if (lifetime > 0.0f) _calculatedSpeed = glm::distance(object().position(), target.position()) / lifetime;
    if (isLive()) HearDeathOfTarget();  // a new bullet is live before its first Init
}

void Bullet::onEnable() { HearDeathOfTarget(); }

void Bullet::onDisable() { _targetDeath.Disconnect(); }

// A flying bullet hears the death of its own target only, not of every zombie in the building.
void Bullet::HearDeathOfTarget() {
    _targetDeath.Disconnect();
    engine::SceneObject* target = _target.get();
    if (IZombie* zombie = target ? target->getComponent<IZombie>() : nullptr)
        _targetDeath = EventsManager::Of(scene()).AddListener(EventsType::ZombieDied,
                                                              HandlerOf<&Bullet::OnZombieDied>(this), zombie);
}

void Bullet::onDestroy() {
    if (BulletSpawner* spawner = BulletSpawner::Instance(scene())) spawner->Forget(*this);
}

void Bullet::update(float deltaTime) {
    if (SceneContext::Of(scene()).IsAdPlaying) return;
    if (TargetIsGone()) {
        Free();
        return;
    }
    _lifetime -= deltaTime;
    if (_lifetime <= 0.0f) {
        Free();
        return;
    }
    // Straight on along the muzzle's facing; stepping toward the point one unit ahead caps a frame at one unit.
    engine::SceneObject& self = object();
    self.translate(engine::moveTowards(glm::vec3(0.0f), self.forward(), _calculatedSpeed * deltaTime));
}

// A zombie back in its pool is not destroyed, so the handle still reads: an inactive target
// died already, even if no ZombieDied reached this bullet.
bool Bullet::TargetIsGone() const {
    const engine::SceneObject* target = _target.get();
    return !target || !target->activeInHierarchy();
}

void Bullet::OnZombieDied(IZombie* zombie) {
    if (zombie && _target == &zombie->SceneObject()) Free();
}

void Bullet::Free() {
    if (_trail) _trail->clear();  // a reused bullet must not draw a streak from where it was
    if (BulletSpawner* spawner = BulletSpawner::Instance(scene())) spawner->Free(*this);
}

}  // namespace game
