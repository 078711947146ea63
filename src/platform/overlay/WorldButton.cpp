/*
 * Runs the callbacks on an accepted click and shrinks the object while it is held.
 */
#include "platform/overlay/WorldButton.hpp"

#include "platform/scene/SceneObject.hpp"

namespace engine {

bool WorldButton::click() {
    if (!acceptsPresses()) return false;
    onClick.invoke();
    return true;
}

void WorldButton::onDisable() { setPressed(false); }

void WorldButton::setPressed(bool pressed) {
    // A repeated press must stop here, or the shrunken scale would be saved as the rest scale.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (pressed) {
        restScale_ = object().localScale();
        object().setLocalScale(restScale_ * pressedScale);
    } else {
        object().setLocalScale(restScale_);
    }
}

}  // namespace engine
