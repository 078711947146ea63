#include "services/AdManager.hpp"

namespace game {

void AdManager::onCreate() { ClaimInstance(); }

void AdManager::onDestroy() { ReleaseInstance(); }

}  // namespace game
