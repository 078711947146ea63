#include "services/FacebookManager.hpp"

#include "core/GameManager.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/system/Log.hpp"

namespace game {

// Until the analytics service is wired, each event is one line of the developer log with its
// parameter, as the service would receive it.

void FacebookManager::LevelUp() {
    const float level = GameManager::Instance ? GameManager::Instance->CurrentLevel() : 0.0f;
    engine::Log::info("LevelUp: New Level {}", level);
}

void FacebookManager::OpenLane() {
    const int lanes = LaneGenerator::Instance ? LaneGenerator::Instance->LaneAmount() : 0;
    engine::Log::info("OpenLane: New Lane {}", lanes);
}

}  // namespace game
