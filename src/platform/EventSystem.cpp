#include "platform/EventSystem.hpp"

#include "platform/Button.hpp"
#include "platform/DrawList.hpp"
#include "platform/Graphic.hpp"
#include "platform/Overlay.hpp"
#include "platform/SceneObject.hpp"

namespace engine {

Graphic* EventSystem::raycast(glm::vec2 screenPoint) const {
    const auto& overlays = scene_.system<DrawList>().overlays();
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        if ((*it)->isNested()) continue;
        if (Graphic* hit = (*it)->raycast(screenPoint)) return hit;
    }
    return nullptr;
}

Button* EventSystem::buttonOf(Graphic& graphic) {
    for (SceneObject* o = &graphic.object(); o; o = o->parent()) {
        if (auto* button = o->getComponent<Button>()) return button;
        if (o->getComponent<Overlay>()) break;
    }
    return nullptr;
}

EventSystem::Press* EventSystem::pressOf(int pointerId) {
    for (Press& press : presses_)
        if (press.pointerId == pointerId) return &press;
    return nullptr;
}

bool EventSystem::pointerDown(glm::vec2 screenPoint, int pointerId) {
    lastPointer_ = screenPoint;
    hasPointer_ = true;
    Graphic* hit = raycast(screenPoint);
    if (!hit) {
        setSelected(nullptr);
        return false;
    }
    Button* button = buttonOf(*hit);
    setSelected(button ? &button->object() : &hit->object());
    consumedFrame_ = scene_.time().frameCount() + 1;  // presses between frames belong to the next one
    if (button && button->acceptsPresses()) {
        Press* press = pressOf(pointerId);
        if (!press) press = pressOf(-1);
        if (press) {
            if (Button* previous = press->button.get()) previous->setPressed(false);
            *press = Press{pointerId, button};
            button->setPressed(true);
        }
    }
    return true;
}

void EventSystem::pointerMove(glm::vec2 screenPoint, int pointerId) {
    lastPointer_ = screenPoint;
    hasPointer_ = true;
    Press* press = pressOf(pointerId);
    if (!press) return;
    if (Button* button = press->button.get()) {
        Graphic* hit = raycast(screenPoint);
        button->pressed_ = hit && buttonOf(*hit) == button;  // pressed look only while over it
    }
}

bool EventSystem::pointerUp(glm::vec2 screenPoint, int pointerId) {
    lastPointer_ = screenPoint;
    hasPointer_ = true;
    Press* press = pressOf(pointerId);
    if (!press) return false;
    Handle<Button> pressed = press->button;
    *press = Press{};
    Button* button = pressed.get();
    if (!button) return false;
    button->pressed_ = false;
    Graphic* hit = raycast(screenPoint);
    if (!hit || buttonOf(*hit) != button) return false;
    return button->click();
}

bool EventSystem::consumedThisFrame() const { return consumedFrame_ == scene_.time().frameCount(); }

}  // namespace engine
