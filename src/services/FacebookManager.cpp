#include "services/FacebookManager.hpp"

namespace game {

void FacebookManager::LevelUp() {}

void FacebookManager::OpenLane() {}

}  // namespace game
