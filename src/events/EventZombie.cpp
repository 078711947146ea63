/*
 * Gives event zombies an end of their own: the death clip or a "Destructor" volume destroys the
 * object, and onDestroy then tells the RunningManManager to drop its pointers to it.
 */
#include "events/EventZombie.hpp"

#include <string>
#include <utility>

#include "events/RunningManManager.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {
const std::string kDestructorTag = "Destructor";
}

void EventZombie::Init(float health, float moveSpeed, float reward, float rewardAnimataionDuration, int type,
                       std::shared_ptr<IMoveBehaviour> moveBehaviour, std::shared_ptr<IMoveBehaviour> meleeBehaviour) {
    Zombie::Init(health, moveSpeed, reward, rewardAnimataionDuration, type, std::move(moveBehaviour),
                 std::move(meleeBehaviour));
    // Comes after the base set-up, so that the reset finds the new behaviours in place.
    onEnable();
}

void EventZombie::OnDied() { scene().destroy(object()); }

void EventZombie::onDestroy() {
    // The manager may already be gone. A killed pack zombie has left its list by now, so only one
    // that ran off still shortens the pack here.
    if (RunningManManager* manager = RunningManManager::Instance(scene())) manager->Forget(*this);
}

void EventZombie::onTriggerEnter(engine::Collider& other) {
    if (other.compareTag(kDestructorTag)) {
        scene().destroy(object());
        return;
    }
    Zombie::onTriggerEnter(other);
}

}  // namespace game
