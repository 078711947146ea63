#include "tutorial/TrainingManager.hpp"

#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"

namespace game {

void TrainingManager::onCreate() {
    if (Instance && Instance != this) {
        scene().destroy(object());
        return;
    }
    Instance = this;
    IsTrainingInProgress = false;
}

void TrainingManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
