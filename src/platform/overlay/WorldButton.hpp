#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/CallbackList.hpp"
#include "platform/scene/Component.hpp"

namespace engine {

/// Makes a thing in the world pressable (a floor's upgrade plate, a cop, the locked floor's
/// unlock button): it needs a Collider on its object or below it. A press whose ray from the
/// main camera meets one of those colliders first selects the button in the EventSystem (so
/// the press is not also a tap into the scene, as for an overlay button), and a release whose
/// ray meets it again clicks it, if it is `interactable`. While held it shows it is pressed by
/// shrinking its object a little.
class WorldButton : public Component {
public:
    bool interactable = true;
    /// What a click does; the game adds its operations.
    CallbackList onClick;
    /// Local scale factor while held.
    float pressedScale = 0.92f;

    /// Clicks it as a release over it would: runs `onClick` if it accepts presses. Returns
    /// whether it ran.
    bool click();
    /// Whether a press may start on it now.
    bool acceptsPresses() const { return interactable && isActiveAndEnabled(); }
    bool isPressed() const { return pressed_; }

protected:
    void onDisable() override;

private:
    friend class EventSystem;
    /// Shows it held (its object shrunk by `pressedScale`) or back at rest.
    void setPressed(bool pressed);

    bool pressed_ = false;
    glm::vec3 restScale_{1.0f};  // the object's local scale when the press began
};

}  // namespace engine
