/*
 * Turns pointer downs, moves and ups into a selection, a pressed look and clicks. Frame touches
 * and forwarded calls end in the same press, move and release; for presses and releases they
 * differ in the frame number they stamp. From press to release, a slot in presses_ ties the
 * pointer's id to the button it went down on, and consumedFrame_ records when the overlay took
 * part.
 */
#include "platform/EventSystem.hpp"

#include "platform/Button.hpp"
#include "platform/DrawList.hpp"
#include "platform/Graphic.hpp"
#include "platform/Input.hpp"
#include "platform/Overlay.hpp"
#include "platform/SceneObject.hpp"

namespace engine {

Graphic* EventSystem::raycast(glm::vec2 screenPoint) const {
    const auto& overlays = scene_.system<DrawList>().overlays();
    // The overlays are sorted by ascending order and painted that way, so walking backwards finds
    // the one on top first.
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        if ((*it)->isNested()) continue;
        if (Graphic* hit = (*it)->raycast(screenPoint)) return hit;
    }
    return nullptr;
}

Button* EventSystem::buttonOf(Graphic& graphic) {
    // The object is tested for a button before its overlay ends the climb, so a button on the
    // overlay's own object still counts, while one above it does not.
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

// Presses forwarded between two frames belong to the next one.
bool EventSystem::pointerDown(glm::vec2 screenPoint, int pointerId) {
    // A press forwarded after frame 41 is stamped 42, so consumedThisFrame answers true while
    // frame 42 runs.
    return press(screenPoint, pointerId, scene_.time().frameCount() + 1);
}

void EventSystem::pointerMove(glm::vec2 screenPoint, int pointerId) { move(screenPoint, pointerId); }

bool EventSystem::pointerUp(glm::vec2 screenPoint, int pointerId) {
    return release(screenPoint, pointerId, scene_.time().frameCount() + 1);
}

void EventSystem::takeTouches(const Input& input) {
    const std::uint64_t frame = scene_.time().frameCount();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.touch(i);
        switch (touch.phase) {
            case TouchPhase::Began: press(touch.position, touch.fingerId, frame); break;
            case TouchPhase::Moved: move(touch.position, touch.fingerId); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: release(touch.position, touch.fingerId, frame); break;
            case TouchPhase::Stationary: break;
        }
    }
}

bool EventSystem::press(glm::vec2 screenPoint, int pointerId, std::uint64_t frame) {
    lastPointer_ = screenPoint;
    hasPointer_ = true;
    Graphic* hit = raycast(screenPoint);
    if (!hit) {
        setSelected(nullptr);
        return false;
    }
    Button* button = buttonOf(*hit);
    setSelected(button ? &button->object() : &hit->object());
    // Stamped before a slot is sought, so a press is still consumed when all slots are taken.
    consumedFrame_ = frame;
    Press* slot = pressOf(pointerId);
    // Free slots carry the id -1. The pointer's own slot is tried first, so a repeated press
    // reuses it instead of taking a second one.
    if (!slot) slot = pressOf(-1);
    if (!slot) return true;
    // A second press without a release in between would otherwise leave the earlier button looking
    // pressed.
    if (Button* previous = slot->button.get()) previous->setPressed(false);
    // A button that refuses presses is stored as an empty handle: its release is consumed but
    // cannot click.
    const bool pressable = button && button->acceptsPresses();
    *slot = Press{pointerId, pressable ? Handle<Button>(button) : Handle<Button>()};
    if (pressable) button->setPressed(true);
    return true;
}

void EventSystem::move(glm::vec2 screenPoint, int pointerId) {
    lastPointer_ = screenPoint;
    hasPointer_ = true;
    Press* slot = pressOf(pointerId);
    if (!slot) return;
    if (Button* button = slot->button.get()) {
        Graphic* hit = raycast(screenPoint);
        button->pressed_ = hit && buttonOf(*hit) == button;  // pressed look only while over it
    }
}

bool EventSystem::release(glm::vec2 screenPoint, int pointerId, std::uint64_t frame) {
    lastPointer_ = screenPoint;
    hasPointer_ = true;
    Press* slot = pressOf(pointerId);
    if (!slot) return false;
    consumedFrame_ = frame;  // the release of a press the overlay took is the overlay's too
    // The handle is copied and the slot freed before the click, so whatever the click sets off
    // already finds this pointer released.
    Handle<Button> pressed = slot->button;
    *slot = Press{};
    Button* button = pressed.get();
    if (!button) return false;
    button->pressed_ = false;
    // The hit is looked up afresh, so sliding off the button, or another graphic now covering it,
    // cancels the click.
    Graphic* hit = raycast(screenPoint);
    if (!hit || buttonOf(*hit) != button) return false;
    return button->click();
}

bool EventSystem::consumedThisFrame() const { return consumedFrame_ == scene_.time().frameCount(); }

}  // namespace engine
