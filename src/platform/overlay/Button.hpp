#pragma once
#include "platform/base/Color.hpp"
#include "platform/scene/CallbackList.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"

namespace engine {

class Graphic;

/// Makes an overlay element pressable. A press that starts on it and is released over it clicks
/// it, if it is `interactable`; a refused press does nothing. It tints its target graphic (the
/// first graphic on its object, unless one is set): normal, pressed (held, and for a moment after
/// a quick tap, so every press is seen) and disabled.
class Button : public Component {
public:
    bool interactable = true;
    /// What a click does; the game adds its operations.
    CallbackList onClick;

    Color normalColor = Color::white();
    Color pressedColor{0.75f, 0.75f, 0.75f, 1.0f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.75f};
    /// Seconds of real time the pressed tint stays after a press, however quick the tap.
    float pressFeedbackSeconds = 0.12f;
    /// The graphic to tint; empty: the first graphic on this object.
    Handle<Graphic> targetGraphic;

    /// Clicks it as a release over it would: runs `onClick` if the button is interactable and
    /// enabled. Returns whether it ran.
    bool click();

    /// The tint of the target graphic now.
    Color currentTint() const;
    /// True when this button tints `graphic`.
    bool tints(const Graphic& graphic) const;
    bool isPressed() const { return pressed_; }
    /// Whether a press may start on it now.
    bool acceptsPresses() const { return interactable && isActiveAndEnabled(); }

protected:
    void onDisable() override { pressed_ = false; }

private:
    friend class EventSystem;
    void setPressed(bool pressed);

    bool pressed_ = false;
    double feedbackUntil_ = -1.0;  // real time, seconds
};

}  // namespace engine
