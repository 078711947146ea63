#include "tutorial/TrainingManager.hpp"

#include "core/SceneContext.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void TrainingManager::onCreate() { ClaimInstance(); }

void TrainingManager::OfferHint(engine::Scene& scene, bool offered, engine::SceneObject* hand,
                                engine::SceneObject* overlay) {
    bool& IsTrainingInProgress = SceneContext::Of(scene).IsTrainingInProgress;
    if (offered && IsTrainingInProgress) return;  // one hint at a time: another keeps the screen
    for (engine::SceneObject* part : {hand, overlay})
        if (part) part->setActive(offered);
    if (offered) IsTrainingInProgress = true;
}

void TrainingManager::TrainingRunningMan() {
    // The running-man hint is not made yet.
}

void TrainingManager::onDestroy() { ReleaseInstance(); }

}  // namespace game
