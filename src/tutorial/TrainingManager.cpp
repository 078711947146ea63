#include "tutorial/TrainingManager.hpp"

#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/TrainingSteps.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tutorial/ITrainingHud.hpp"
#include "tutorial/ModalLayer.hpp"

namespace game {

void TrainingManager::onCreate() { ClaimInstance(); }

void TrainingManager::update(float) {
    if (IsTheInstance()) ModalLayer::Of(scene()).ShowWaitingHints();
}

void TrainingManager::OfferHint(engine::Scene& scene, bool offered, engine::SceneObject* hand,
                                engine::SceneObject* overlay) {
    bool& IsTrainingInProgress = SceneContext::Of(scene).IsTrainingInProgress;
    if (offered && IsTrainingInProgress) return;  // one hint at a time: another keeps the screen
    ModalLayer& layer = ModalLayer::Of(scene);
    for (engine::SceneObject* part : {hand, overlay}) layer.ShowHint(part, offered);
    if (offered) IsTrainingInProgress = true;
}

void TrainingManager::TrainingRunningMan() {
    SceneContext& run = SceneContext::Of(scene());
    if (run.IsTrainingInProgress || GameManager::IsTrainingStepDone(scene(), TrainingSteps::RunningMan)) return;
    // The zombie walks the street by the ground floor: the player must see it to tap it.
    if (ITrainingHud* hud = run.Instance<ITrainingHud>()) hud->ResetCamera();
    run.IsTrainingInProgress = true;
    ModalLayer::Of(scene()).ShowHint(_runningMan.get(), true);
    startRoutine(RemoveTutor());
}

engine::Routine TrainingManager::RemoveTutor() {
    float elapsed = 0.0f;
    while (elapsed < _eventTutorDuration) {
        // The hint's time stands still behind an ad, as the rest of the game does, and while a
        // popup hides it: the player gets the whole of it to see.
        if (!SceneContext::Of(scene()).IsAdPlaying && !ModalLayer::Of(scene()).IsOpen())
            elapsed += scene().time().deltaTime();
        co_await engine::NextFrame{};
    }
    SceneContext::Of(scene()).IsTrainingInProgress = false;
    ModalLayer::Of(scene()).ShowHint(_runningMan.get(), false);
}

void TrainingManager::onDestroy() { ReleaseInstance(); }

}  // namespace game
