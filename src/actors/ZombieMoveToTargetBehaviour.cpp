#include "actors/ZombieMoveToTargetBehaviour.hpp"

#include "core/IZombie.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

ZombieMoveToTargetBehaviour::ZombieMoveToTargetBehaviour(IZombie& zombie, engine::SceneObject* target)
    : _zombie(zombie), _transform(zombie.SceneObject()), _target(target) {}

void ZombieMoveToTargetBehaviour::Move() {
    engine::SceneObject* target = _target.get();
    // Without its target the zombie would fall back on the boss room's own zombie target; until
    // the room offers one, it stands where it is.
    if (!target) return;
    const glm::vec3 goal = target->position();
    const float step = _zombie.MoveSpeed() * _transform.scene().time().deltaTime();
    _transform.setPosition(engine::moveTowards(_transform.position(), goal, step));
    _transform.lookAt(goal);
}

}  // namespace game
