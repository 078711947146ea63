/*
 * Each frame rewrites the listed objects' active state from the boss-fight flag, overriding
 * changes made elsewhere.
 */
#include "ui/HideInBossFight.hpp"

#include "core/SceneContext.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void HideInBossFight::update(float) {
    const bool shown = !SceneContext::Of(scene()).isBossFight;
    for (engine::SceneObject* object : _objects)
        if (object) object->setActive(shown);
}

}  // namespace game
