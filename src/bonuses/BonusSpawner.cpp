#include "bonuses/BonusSpawner.hpp"

namespace game {

void BonusSpawner::SpawnDoubleDamage() {
    // The falling icons are not made yet: the drop is asked for and nothing falls.
}

void BonusSpawner::onCreate() { ClaimInstance("Destroyed additional BonusSpawner"); }

void BonusSpawner::onDestroy() { ReleaseInstance(); }

}  // namespace game
