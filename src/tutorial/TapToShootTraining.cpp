#include "tutorial/TapToShootTraining.hpp"

#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/TrainingSteps.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tutorial/ModalLayer.hpp"

namespace game {

void TapToShootTraining::update(float deltaTime) {
    const SceneContext& run = SceneContext::Of(scene());
    const GameManager* game = run.Instance<GameManager>();
    if (!game || !game->IsWelcomeOver() || run.IsAdPlaying) return;
    constexpr int step = static_cast<int>(TrainingSteps::TapToShoot);
    ModalLayer& layer = ModalLayer::Of(scene());
    if (!game->IsTrainingStepDone(step)) layer.ShowHint(stuff.get(), true);
    // Behind a popup the hint is not seen: its time waits with it.
    if (layer.IsOpen()) return;
    _currentTimer += deltaTime;
    if (_currentTimer >= _maxDuration) {
        Hide();
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::TapToShoot);
    }
    if (_currentTimer >= _minDuration && game->IsTrainingStepDone(step)) Hide();
}

// A lesson once learnt stays learnt: the hint has nothing more to do in this run.
void TapToShootTraining::Hide() {
    ModalLayer::Of(scene()).ShowHint(stuff.get(), false);
    pauseUpdates();
}

}  // namespace game
