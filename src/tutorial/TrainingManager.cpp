#include "tutorial/TrainingManager.hpp"

#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/TrainingSteps.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tutorial/ITrainingHud.hpp"

namespace game {

namespace {

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void TrainingManager::onCreate() { ClaimInstance(); }

void TrainingManager::OfferHint(engine::Scene& scene, bool offered, engine::SceneObject* hand,
                                engine::SceneObject* overlay) {
    bool& IsTrainingInProgress = SceneContext::Of(scene).IsTrainingInProgress;
    if (offered && IsTrainingInProgress) return;  // one hint at a time: another keeps the screen
    for (engine::SceneObject* part : {hand, overlay}) Show(part, offered);
    if (offered) IsTrainingInProgress = true;
}

void TrainingManager::TrainingRunningMan() {
    SceneContext& run = SceneContext::Of(scene());
    if (run.IsTrainingInProgress || GameManager::IsTrainingStepDone(scene(), TrainingSteps::RunningMan)) return;
    // The zombie walks the street by the ground floor: the player must see it to tap it.
    if (ITrainingHud* hud = run.Instance<ITrainingHud>()) hud->ResetCamera();
    run.IsTrainingInProgress = true;
    Show(_runningMan.get(), true);
    startRoutine(RemoveTutor());
}

engine::Routine TrainingManager::RemoveTutor() {
    float elapsed = 0.0f;
    while (elapsed < _eventTutorDuration) {
        // The hint's time stands still behind an ad, as the rest of the game does.
        if (!SceneContext::Of(scene()).IsAdPlaying) elapsed += scene().time().deltaTime();
        co_await engine::NextFrame{};
    }
    SceneContext::Of(scene()).IsTrainingInProgress = false;
    Show(_runningMan.get(), false);
}

void TrainingManager::onDestroy() { ReleaseInstance(); }

}  // namespace game
