#include "events/RunningManManager.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void RunningManManager::StartEvent() {
    // The chase (the civilian, his pack and the reminder) is not made yet: nothing starts.
}

void RunningManManager::SpawnSoloZombie() {
    // The lone event zombie is not made yet: nothing is sent.
}

void RunningManManager::onCreate() {
    if (Instance && Instance != this) {
        scene().destroy(object());
        return;
    }
    Instance = this;
}

void RunningManManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
