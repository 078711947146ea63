#pragma once
#include <glm/vec2.hpp>

#include "platform/base/Rect.hpp"
#include "platform/scene/Component.hpp"

namespace engine {

class SceneObject;

/// The rectangle of an overlay element, placed in its parent's rectangle (the screen for a child
/// of the overlay root) in pixels, origin bottom-left, y up. `anchorMin` and `anchorMax` are points
/// of the parent's rectangle given as fractions of it: when they are equal the element keeps its
/// `size`, its `pivot` standing `offset` pixels from that point (a money label anchored to the
/// top-left corner stays there whatever the screen's shape); when they differ the element spans
/// the part of the parent between them, grown by `size` (a darkening layer over the whole screen
/// has anchors (0, 0) and (1, 1) and size (0, 0)). The object's local scale shrinks or grows the
/// element and its children about the pivot (a pulsing button). An overlay object without a
/// Widget covers its parent's rectangle.
class Widget : public Component {
public:
    /// Where an element lies on the screen: screen point = origin + scale * local point, with
    /// local points from (0, 0) to `size`.
    struct Layout {
        glm::vec2 origin{0.0f};
        glm::vec2 scale{1.0f};
        glm::vec2 size{0.0f};

        Rect rect() const { return {origin.x, origin.y, size.x * scale.x, size.y * scale.y}; }
        glm::vec2 toScreen(glm::vec2 local) const { return origin + scale * local; }
    };

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 offset{0.0f, 0.0f};    // pixels from the anchor point to the pivot
    glm::vec2 size{100.0f, 100.0f};  // pixels (added to the anchored span when the anchors differ)

    /// Anchors the element to one point of its parent.
    void setAnchor(glm::vec2 point) { anchorMin = anchorMax = point; }
    /// Makes the element fill its parent, less `margin` pixels on every side.
    void stretch(float margin = 0.0f);

    /// The element's rectangle on the screen, in pixels.
    Rect screenRect() const;

    /// Where `object` lies, given where its parent lies.
    static Layout layoutIn(const SceneObject& object, const Layout& parent);
    /// Where `object` lies on the screen, from the overlay root (or the screen) down.
    static Layout layoutOf(const SceneObject& object);
};

}  // namespace engine
