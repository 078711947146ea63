/*
 * Sorts what enters the van's trigger by its tag: cops and the marker become events on the scene's
 * bus, while zombies are damaged directly.
 */
#include "siege/Van.hpp"

#include "actors/Cop.hpp"
#include "core/EventsManager.hpp"
#include "core/IZombie.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void Van::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& body = other.object();
    if (other.compareTag("Cop")) {
        // A body tagged Cop without the component raises no event, so handlers never receive a
        // null cop from here.
        if (Cop* cop = body.getComponent<Cop>()) EventsManager::Of(scene()).Broadcast<Cop*>(EventsType::CopInAVan, cop);
    } else if (other.compareTag("VanPosition")) {
        EventsManager::Of(scene()).Broadcast<>(EventsType::VanHasLanded);
    } else if (other.compareTag("Zombie")) {
        if (IZombie* zombie = body.getComponent<IZombie>()) zombie->ReceiveDamage(runOverDamage, 0.0f);
    }
}

}  // namespace game
