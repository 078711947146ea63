#include "ui/ButtonPulse.hpp"

#include <glm/vec3.hpp>

#include "platform/animation/Tweens.hpp"
#include "platform/scene/Scene.hpp"

namespace game {

void ButtonPulse::update(float deltaTime) {
    // The timer runs while the button is not ready too, so a button that has waited long
    // enough pulses in the very frame it becomes ready.
    timer += deltaTime;
    if (timer <= _delayBetweenPulses || !_IsReadyToPulse) return;
    timer = 0.0f;
    scene().system<engine::Tweens>().punchScale(object(), glm::vec3(_pulseForce), _pulseDuration, vibrations,
                                                elasticity);
}

}  // namespace game
