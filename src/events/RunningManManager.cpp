#include "events/RunningManManager.hpp"

// Skeleton: the chase is being written; these bodies only keep the program linking.

namespace game {

void RunningManManager::StartEvent() {}
void RunningManManager::SpawnSoloZombie() {}
void RunningManManager::onCreate() {
    if (!Instance) Instance = this;
}
void RunningManManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
