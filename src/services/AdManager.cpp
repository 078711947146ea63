#include "services/AdManager.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void AdManager::onCreate() {
    if (Instance && Instance != this) {
        scene().destroy(object());
        return;
    }
    Instance = this;
    IsAdPlaying = false;
}

void AdManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
