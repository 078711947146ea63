#include "ui/AnimatedCopForUI.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/base/Random.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void AnimatedCopForUI::onCreate() { _animator = object().getComponent<engine::Animator>(); }

void AnimatedCopForUI::update(float deltaTime) {
    _currentShootTimer += deltaTime;
    if (!_animator || _currentShootTimer < _shootTimer) return;
    // Restarting at a random offset spreads the shots between half and one and a half times
    // the mean interval, so the figure does not fire like a metronome.
    _currentShootTimer = scene().random().range(-0.5f * _shootTimer, 0.5f * _shootTimer);
    _animator->setTrigger("Shoot");
}

}  // namespace game
