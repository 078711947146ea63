#include "events/RunningManManager.hpp"

namespace game {

void RunningManManager::StartEvent() {
    // The chase (the civilian, his pack and the reminder) is not made yet: nothing starts.
}

void RunningManManager::SpawnSoloZombie() {
    // The lone event zombie is not made yet: nothing is sent.
}

void RunningManManager::onCreate() { ClaimInstance(); }

void RunningManManager::onDestroy() { ReleaseInstance(); }

}  // namespace game
