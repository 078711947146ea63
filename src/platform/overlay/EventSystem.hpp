#pragma once
#include <array>
#include <cstdint>
#include <limits>

#include <glm/vec2.hpp>

#include "platform/scene/Handle.hpp"
#include "platform/scene/Scene.hpp"

namespace engine {

class Button;
class Graphic;
class Input;
class WorldButton;

/// Routes presses of fingers and the mouse to the overlay. In every frame's input step the scene
/// hands it the frame's touches (`takeTouches`: the mouse is touch 0, real fingers and scripted
/// taps are touches too), so the overlay sees exactly what the game sees, in the same frame.
/// Presses can also be forwarded by hand between two frames (`pointerDown` and the rest, in
/// screen pixels, origin bottom-left, y up); they count for the next frame. A press on an element of the overlay (the
/// topmost active graphic that takes presses) selects it — its button, if it lies on or inside one — and is consumed,
/// so the game does not also take it for a tap into the scene. A press that misses the overlay is cast as a ray from
/// the main camera into the world: when the nearest volume it meets belongs to a WorldButton that accepts presses (on
/// the volume's object or a parent), that button is selected and pressed, and the press is consumed in the same way.
/// Any other press clears the selection and is the game's. A release over the button the press started on (for a world
/// button: a release whose ray meets it again, with no overlay element in the way) clicks it, if
/// it accepts presses.
class EventSystem : public SceneSystem {
public:
    /// Takes its place in the input step, after the input it reads.
    explicit EventSystem(Scene& scene);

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
    /// The world button whose volume is the nearest one the main camera's ray through
    /// `screenPoint` meets, or nullptr (no camera, no volume, or the volume is no button's).
    WorldButton* worldButtonAt(glm::vec2 screenPoint) const;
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
        Handle<Button> button;            // empty for a press on a widget that is not a button
        Handle<WorldButton> worldButton;  // a press on a thing in the world
    };
    static constexpr std::size_t maxPointers = 10;
    /// How far into the world a press looks for a world button, in world units.
    static constexpr float worldRayLength = 1000.0f;
    static constexpr std::uint64_t never = std::numeric_limits<std::uint64_t>::max();

    bool press(glm::vec2 screenPoint, int pointerId, std::uint64_t frame);
    bool pressWorld(glm::vec2 screenPoint, int pointerId, std::uint64_t frame);
    /// The slot for a new press of `pointerId`, its earlier press let go; nullptr when all are taken.
    Press* takeSlot(int pointerId);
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
