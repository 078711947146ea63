#include "ui/RisingAmount.hpp"

#include <algorithm>

#include "core/Utils.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sounds/AudioManager.hpp"

namespace game {

void RisingAmount::Show(float amount) {
    _amount = amount;
    stopAllRoutines();
    if (!_label) return;
    const bool shown = amount > 0.0f;
    _label->object().setActive(shown);
    if (!shown) return;
    Write(0.0f);
    // A screen shown while it is still waking counts up from its first frame.
    if (object().activeInHierarchy())
        startRoutine(RiseRoutine());
    else
        Write(amount);
}

// A screen closed mid-count shows the whole amount when it opens again.
void RisingAmount::onDisable() {
    if (_label && _amount > 0.0f) Write(_amount);
}

engine::Routine RisingAmount::RiseRoutine() {
    float elapsed = 0.0f;
    while (elapsed < _riseSeconds) {
        const float t = elapsed / _riseSeconds;
        Write(_amount * t * (2.0f - t));  // eases out: quick at first, settling on the amount
        co_await engine::NextFrame{};
        elapsed += scene().time().deltaTime();
    }
    Write(_amount);
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayLaneUpgrade();
}

void RisingAmount::Write(float value) {
    if (_label) _label->text = _prefix + Utils::MoneyText(scene(), std::max(value, 0.0f));
}

}  // namespace game
