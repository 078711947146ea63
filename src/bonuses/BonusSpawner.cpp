#include "bonuses/BonusSpawner.hpp"

// Skeleton: bonuses are being written; these bodies only keep the program linking.

namespace game {

void BonusSpawner::SpawnDoubleDamage() {}
void BonusSpawner::onCreate() {
    if (!Instance) Instance = this;
}
void BonusSpawner::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
