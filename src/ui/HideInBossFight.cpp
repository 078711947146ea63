#include "ui/HideInBossFight.hpp"

#include "core/GameManager.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void HideInBossFight::update(float) {
    const bool shown = !GameManager::isBossFight;
    for (engine::SceneObject* object : _objects)
        if (object) object->setActive(shown);
}

}  // namespace game
