/*
 * Turns the civilian's meeting with the trigger volume into a RunningManEntry broadcast, and when
 * he is destroyed has the manager, if there is one, drop its pointer to him.
 */
#include "events/RunningMan.hpp"

#include <string>

#include "core/EventsManager.hpp"
#include "events/RunningManManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/physics/Collider.hpp"

namespace game {

namespace {
const std::string kTriggerTag = "RunningManTrigger";
}

void RunningMan::onTriggerEnter(engine::Collider& other) {
    if (!other.compareTag(kTriggerTag)) return;
    engine::Log::info("RunningManTrigger");
    EventsManager::Of(scene()).Broadcast(EventsType::RunningManEntry);
}

void RunningMan::onDestroy() {
    if (RunningManManager* manager = RunningManManager::Instance(scene())) manager->Forget(*this);
}

}  // namespace game
