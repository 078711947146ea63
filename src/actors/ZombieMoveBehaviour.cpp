#include "actors/ZombieMoveBehaviour.hpp"

#include "actors/IZombie.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Transform.hpp"

namespace game {

ZombieMoveBehaviour::ZombieMoveBehaviour(IZombie& zombie) : _zombie(zombie), _transform(zombie.SceneObject()) {}

void ZombieMoveBehaviour::Move() {
    const glm::vec3 position = _transform.position();
    // Stepping toward a point one unit ahead caps a long frame at one unit.
    const glm::vec3 oneUnitAhead = position + _transform.forward();
    const float step = _zombie.MoveSpeed() * _transform.scene().time().deltaTime();
    _transform.setPosition(engine::moveTowards(position, oneUnitAhead, step));
}

}  // namespace game
