/*
 * Decides whether a click runs, which tint shows and which graphic receives it.
 */
#include "platform/overlay/Button.hpp"

#include "platform/overlay/Graphic.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

bool Button::click() {
    if (!acceptsPresses()) return false;
    onClick.invoke();
    return true;
}

Color Button::currentTint() const {
    if (!interactable) return disabledColor;
    if (pressed_ || scene().time().unscaledTime() < feedbackUntil_) return pressedColor;
    return normalColor;
}

bool Button::tints(const Graphic& graphic) const {
    if (const Graphic* target = targetGraphic.get()) return target == &graphic;
    return object().getComponent<Graphic>() == &graphic;
}

void Button::setPressed(bool pressed) {
    pressed_ = pressed;
    // Letting go leaves this deadline alone: pressed at 10.0 s with the default 0.12, the tint
    // lasts until 10.12 even if released at 10.02.
    if (pressed) feedbackUntil_ = scene().time().unscaledTime() + pressFeedbackSeconds;
}

}  // namespace engine
