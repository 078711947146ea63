#pragma once
#include <array>
#include <cstdint>
#include <limits>

#include <glm/vec2.hpp>

#include "platform/Handle.hpp"
#include "platform/Scene.hpp"

namespace engine {

class Button;
class Graphic;
class Input;

/// Routes presses of fingers and the mouse to the overlay. In every frame's input step the scene
/// hands it the frame's touches (`takeTouches`: the mouse is touch 0, real fingers and scripted
/// taps are touches too), so the overlay sees exactly what the game sees, in the same frame.
/// Presses can also be forwarded by hand between two frames (`pointerDown` and the rest, in
/// screen pixels, origin bottom-left, y up); they count for the next frame. A press on an element of the overlay (the topmost active graphic that
/// takes presses) selects it — its button, if it lies on or inside one — and is consumed, so the
/// game does not also take it for a tap into the scene. A press elsewhere clears the selection.
/// A release over the button the press started on clicks it, if it accepts presses.
class EventSystem : public SceneSystem {
public:
    explicit EventSystem(Scene& scene) : scene_(scene) {}

    /// Takes the presses, moves and releases of this frame's touches (frame step 1).
    void takeTouches(const Input& input);

    /// A finger or the mouse button went down. Returns true when the overlay took the press.
    bool pointerDown(glm::vec2 screenPoint, int pointerId = 0);
    /// A pressed finger or the mouse moved.
    void pointerMove(glm::vec2 screenPoint, int pointerId = 0);
    /// A finger or the mouse button went up. Returns true when it clicked a button.
    bool pointerUp(glm::vec2 screenPoint, int pointerId = 0);

    /// The topmost active graphic that takes presses at `screenPoint`, or nullptr.
    Graphic* raycast(glm::vec2 screenPoint) const;
    bool isPointerOverWidget(glm::vec2 screenPoint) const { return raycast(screenPoint) != nullptr; }
    /// True when the last forwarded pointer position lies over such a graphic.
    bool pointerOverWidget() const { return hasPointer_ && isPointerOverWidget(lastPointer_); }
    /// True during the frame whose press the overlay took, and during the frame in which that
    /// finger lifts again: neither the press nor its release is also a tap into the scene.
    bool consumedThisFrame() const;

    /// The selected element, or nullptr (also once it has been destroyed).
    SceneObject* currentSelected() const { return selected_.get(); }
    void setSelected(SceneObject* object) { selected_ = object; }

private:
    struct Press {
        int pointerId = -1;
        Handle<Button> button;  // empty for a press on a widget that is not a button
    };
    static constexpr std::size_t maxPointers = 10;
    static constexpr std::uint64_t never = std::numeric_limits<std::uint64_t>::max();

    bool press(glm::vec2 screenPoint, int pointerId, std::uint64_t frame);
    void move(glm::vec2 screenPoint, int pointerId);
    bool release(glm::vec2 screenPoint, int pointerId, std::uint64_t frame);
    Press* pressOf(int pointerId);
    static Button* buttonOf(Graphic& graphic);

    Scene& scene_;
    std::array<Press, maxPointers> presses_{};
    ObjectHandle selected_;
    glm::vec2 lastPointer_{0.0f};
    bool hasPointer_ = false;
    std::uint64_t consumedFrame_ = never;
};

}  // namespace engine
