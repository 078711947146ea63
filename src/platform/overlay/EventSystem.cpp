/*
 * Turns touches and forwarded pointer events into presses and clicks on overlay buttons, and on
 * world buttons where no overlay graphic is in the way. A press takes a slot for its pointer id
 * and remembers the button; the release looks that slot up and clicks only if it lands on the same
 * button. Presses and releases that were taken stamp consumedFrame_, which consumedThisFrame
 * compares with the current frame.
 */
#include "platform/overlay/EventSystem.hpp"

#include "platform/drawing/Camera.hpp"
#include "platform/drawing/DrawList.hpp"
#include "platform/input/Input.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Graphic.hpp"
#include "platform/overlay/Overlay.hpp"
#include "platform/overlay/WorldButton.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

EventSystem::EventSystem(Scene& scene) : scene_(scene) {
    Input& input = scene.system<Input>();  // made first, so its step comes first
    scene.runEachFrame(FrameStage::Input, [this, &input](float) { takeTouches(input); });
}

Graphic* EventSystem::raycast(glm::vec2 screenPoint) const {
    const auto& overlays = scene_.system<DrawList>().overlays();
    // Goes from the back of the list, so the overlay listed last is asked first.
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        if ((*it)->isNested()) continue;
        if (Graphic* hit = (*it)->raycast(screenPoint)) return hit;
    }
    return nullptr;
}

WorldButton* EventSystem::worldButtonAt(glm::vec2 screenPoint) const {
    Camera* camera = Camera::main(scene_);
    if (!camera) return nullptr;
    // Only the one hit returned is looked at: a collider that leads to no WorldButton hides a
    // button behind it.
    const auto hit = scene_.system<Physics>().raycast(camera->screenToWorldRay(screenPoint), worldRayLength);
    return hit ? hit->collider->object().getComponentInParent<WorldButton>() : nullptr;
}

Button* EventSystem::buttonOf(Graphic& graphic) {
    for (SceneObject* o = &graphic.object(); o; o = o->parent()) {
        if (auto* button = o->getComponent<Button>()) return button;
        // Tested after the button lookup, so a Button on the overlay's own object still counts,
        // but none further up.
        if (o->getComponent<Overlay>()) break;
    }
    return nullptr;
}

EventSystem::Press* EventSystem::pressOf(int pointerId) {
    // takeSlot passes -1 to find a slot that is free, so a real pointer must not use that id.
    for (Press& press : presses_)
        if (press.pointerId == pointerId) return &press;
    return nullptr;
}

// Presses forwarded between two frames belong to the next one.
bool EventSystem::pointerDown(glm::vec2 screenPoint, int pointerId) {
    // With frameCount() at 41 the press is stamped 42, so consumedThisFrame is true during frame
    // 42.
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
    if (!hit) return pressWorld(screenPoint, pointerId, frame);
    Button* button = buttonOf(*hit);
    setSelected(button ? &button->object() : &hit->object());
    // Stamped before a slot is sought: a graphic keeps the press from the world behind it even
    // when it has no button or no slot is left.
    consumedFrame_ = frame;
    Press* slot = takeSlot(pointerId);
    if (!slot) return true;
    // A refused press still keeps its slot, without a button, so its release is consumed as well
    // but clicks nothing.
    const bool pressable = button && button->acceptsPresses();
    slot->pointerId = pointerId;
    if (pressable) {
        slot->button = button;
        button->setPressed(true);
    }
    return true;
}

bool EventSystem::pressWorld(glm::vec2 screenPoint, int pointerId, std::uint64_t frame) {
    WorldButton* button = worldButtonAt(screenPoint);
    // Unlike an overlay button, a world button that refuses presses lets the press through:
    // nothing is consumed and the selection is cleared.
    if (!button || !button->acceptsPresses()) {
        setSelected(nullptr);
        return false;
    }
    setSelected(&button->object());
    consumedFrame_ = frame;
    Press* slot = takeSlot(pointerId);
    if (!slot) return true;
    slot->pointerId = pointerId;
    slot->worldButton = button;
    button->setPressed(true);
    return true;
}

EventSystem::Press* EventSystem::takeSlot(int pointerId) {
    Press* slot = pressOf(pointerId);
    if (!slot) slot = pressOf(-1);
    if (!slot) return nullptr;
    // If the same pointer presses again without a release, the old button must lose its pressed
    // state before the slot forgets it. The slot comes back blank, so the caller has to set
    // pointerId to claim it.
    if (Button* previous = slot->button.get()) previous->setPressed(false);
    if (WorldButton* previous = slot->worldButton.get()) previous->setPressed(false);
    *slot = Press{};
    return slot;
}

void EventSystem::move(glm::vec2 screenPoint, int pointerId) {
    lastPointer_ = screenPoint;
    hasPointer_ = true;
    Press* slot = pressOf(pointerId);
    if (!slot) return;
    // The slot is kept when the pointer slides off, so sliding back restores the pressed look and
    // can still click. World buttons do not react to moves.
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
    // Copied and cleared before click runs the game's operations, so those find the slot already
    // free.
    const Press pressed = *slot;
    *slot = Press{};
    if (WorldButton* world = pressed.worldButton.get()) {
        world->setPressed(false);  // back at its rest size before the release's ray is cast
        if (raycast(screenPoint) || worldButtonAt(screenPoint) != world) return false;
        return world->click();
    }
    Button* button = pressed.button.get();
    if (!button) return false;
    button->pressed_ = false;
    Graphic* hit = raycast(screenPoint);
    // Compares buttons, not graphics: a release over another graphic of the same button still
    // clicks.
    if (!hit || buttonOf(*hit) != button) return false;
    return button->click();
}

bool EventSystem::consumedThisFrame() const { return consumedFrame_ == scene_.time().frameCount(); }

}  // namespace engine
