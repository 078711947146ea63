/*
 * Counts time only past the welcome picture and outside ads, and lets that one timer, together
 * with the lesson's done mark, decide when the hint shows and when it goes for good.
 */
#include "tutorial/TapToShootTraining.hpp"

#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/TrainingSteps.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void TapToShootTraining::update(float deltaTime) {
    const SceneContext& run = SceneContext::Of(scene());
    const GameManager* game = run.Instance<GameManager>();
    if (!game || !game->IsWelcomeOver() || run.IsAdPlaying) return;
    constexpr int step = static_cast<int>(TrainingSteps::TapToShoot);
    engine::SceneObject* hint = stuff.get();
    // A lesson already learnt never brings the hint up, yet the timer still runs to `_minDuration`
    // before updates pause.
    if (!game->IsTrainingStepDone(step) && hint && !hint->activeSelf()) hint->setActive(true);
    _currentTimer += deltaTime;
    if (_currentTimer >= _maxDuration) {
        Hide();
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::TapToShoot);
    }
    // Learnt at 0.5 s, the hint stays until 2 s; never learnt, it goes at 5 s.
    if (_currentTimer >= _minDuration && game->IsTrainingStepDone(step)) Hide();
}

// A lesson once learnt stays learnt: the hint has nothing more to do in this run.
void TapToShootTraining::Hide() {
    if (engine::SceneObject* hint = stuff.get()) hint->setActive(false);
    pauseUpdates();
}

}  // namespace game
