#include "services/FacebookManager.hpp"

#include "core/GameManager.hpp"
#include "core/IBuilding.hpp"
#include "core/SceneContext.hpp"
#include "platform/system/Log.hpp"

namespace game {

// Until the analytics service is wired, each event is one line of the developer log with its
// parameter, as the service would receive it.

void FacebookManager::LevelUp(engine::Scene& scene) {
    const GameManager* game = GameManager::Instance(scene);
    engine::Log::info("LevelUp: New Level {}", game ? game->CurrentLevel() : 0.0f);
}

void FacebookManager::OpenLane(engine::Scene& scene) {
    const IBuilding* building = SceneContext::Of(scene).Instance<IBuilding>();
    engine::Log::info("OpenLane: New Lane {}", building ? building->Lanes().size() : 0);
}

void FacebookManager::FailAd(engine::Scene&, const std::string& type) { engine::Log::info("Cant show ad: {}", type); }

void FacebookManager::Ad(engine::Scene&, const std::string& type) { engine::Log::info("Ad shown: {}", type); }

}  // namespace game
