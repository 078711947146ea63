#include "actors/ZombieMoveToTargetBehaviour.hpp"

#include "core/IZombie.hpp"
#include "core/IZombieTargets.hpp"
#include "core/SceneContext.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

ZombieMoveToTargetBehaviour::ZombieMoveToTargetBehaviour(IZombie& zombie, engine::SceneObject* target)
    : _zombie(zombie), _transform(zombie.SceneObject()), _target(target) {}

void ZombieMoveToTargetBehaviour::Move() {
    engine::SceneObject* target = _target.get();
    // A zombie whose cop has gone (killed, or boarded the van) asks the room for another one
    // and keeps it; with no room to ask it stands where it is.
    if (!target) {
        if (auto* targets = SceneContext::Of(_transform.scene()).Instance<IZombieTargets>())
            target = targets->ZombieTarget();
        if (!target) return;
        _target = engine::ObjectHandle(target);
    }
    const glm::vec3 goal = target->position();
    const float step = _zombie.MoveSpeed() * _transform.scene().time().deltaTime();
    _transform.setPosition(engine::moveTowards(_transform.position(), goal, step));
    _transform.lookAt(goal);
}

}  // namespace game
