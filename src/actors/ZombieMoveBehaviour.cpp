#include "actors/ZombieMoveBehaviour.hpp"

#include "core/IZombie.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

ZombieMoveBehaviour::ZombieMoveBehaviour(IZombie& zombie) : _zombie(zombie), _transform(zombie.SceneObject()) {}

void ZombieMoveBehaviour::Move() {
    // Stepping toward the point one unit ahead caps a long frame at one unit.
    const float step = _zombie.MoveSpeed() * _transform.scene().time().deltaTime();
    _transform.translate(engine::moveTowards(glm::vec3(0.0f), _transform.forward(), step));
}

}  // namespace game
