#include "bonuses/BonusSpawner.hpp"

#include "platform/system/Log.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void BonusSpawner::SpawnDoubleDamage() {
    // The falling icons are not made yet: the drop is asked for and nothing falls.
}

void BonusSpawner::onCreate() {
    if (Instance && Instance != this) {
        engine::Log::warning("Destroyed additional BonusSpawner");
        scene().destroy(object());
        return;
    }
    Instance = this;
}

void BonusSpawner::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
