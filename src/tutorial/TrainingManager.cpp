#include "tutorial/TrainingManager.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void TrainingManager::onCreate() {
    if (Instance && Instance != this) {
        scene().destroy(object());
        return;
    }
    Instance = this;
    IsTrainingInProgress = false;
}

void TrainingManager::OfferHint(bool offered, engine::SceneObject* hand, engine::SceneObject* overlay) {
    if (offered && IsTrainingInProgress) return;  // one hint at a time: another keeps the screen
    for (engine::SceneObject* part : {hand, overlay})
        if (part) part->setActive(offered);
    if (offered) IsTrainingInProgress = true;
}

void TrainingManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
