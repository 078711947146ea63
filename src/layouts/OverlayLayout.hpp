#pragma once
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/base/Color.hpp"
#include "platform/drawing/TextAlignment.hpp"

namespace engine {
class Button;
class Image;
class Scene;
class SceneObject;
class Text;
class Widget;
}  // namespace engine

namespace game {

/// Where an overlay element lies in its parent, in pixels of the 540 x 960 layout: a point of the
/// parent (`anchor`, fractions, origin bottom-left) where the element's `pivot` stands, moved by
/// `offset`; or, with `stretched`, the part of the parent between `anchor` and `anchorMax`,
/// grown by `size`.
struct Place {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    bool stretched = false;

    /// `size` pixels whose `pivot` stands `offset` pixels from the parent's point `anchor`.
    static Place at(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset, glm::vec2 size) {
        return {anchor, pivot, offset, size, anchor, false};
    }
    /// `size` pixels whose top-left corner stands `x` pixels right of and `y` pixels down from the
    /// parent's top-left corner; the others likewise from their corner or edge.
    static Place topLeft(float x, float y, glm::vec2 size) { return at({0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, size); }
    static Place topRight(float x, float y, glm::vec2 size) { return at({1.0f, 1.0f}, {1.0f, 1.0f}, {-x, -y}, size); }
    /// As topRight, with the pivot in the middle: the element grows and shrinks about its centre
    /// (a pulsing button).
    static Place topRightCentred(float x, float y, glm::vec2 size) {
        return at({1.0f, 1.0f}, {0.5f, 0.5f}, {-x - 0.5f * size.x, -y - 0.5f * size.y}, size);
    }
    static Place bottomRight(float x, float y, glm::vec2 size) { return at({1.0f, 0.0f}, {1.0f, 0.0f}, {-x, y}, size); }
    /// Centred across the parent, its top `y` pixels down from the parent's top.
    static Place top(float y, glm::vec2 size) { return at({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -y}, size); }
    /// Centred across the parent, its bottom `y` pixels up from the parent's bottom.
    static Place bottom(float y, glm::vec2 size) { return at({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, y}, size); }
    /// `size` pixels centred `offset` pixels from the parent's centre.
    static Place centred(glm::vec2 offset, glm::vec2 size) { return at({0.5f, 0.5f}, {0.5f, 0.5f}, offset, size); }
    /// The whole parent less `margin` pixels on every side.
    static Place fill(float margin = 0.0f) {
        return span({0.0f, 0.0f}, {1.0f, 1.0f}, {-2.0f * margin, -2.0f * margin});
    }
    /// The part of the parent from `from` to `to` (fractions), grown by `grow` pixels.
    static Place span(glm::vec2 from, glm::vec2 to, glm::vec2 grow = {0.0f, 0.0f}) {
        return {from, {0.5f, 0.5f}, {0.0f, 0.0f}, grow, to, true};
    }
};

/// The looks of a rounded overlay panel.
struct PanelLook {
    constexpr PanelLook(engine::Color fillColor, float radius = 0.0f,
                        std::optional<engine::Color> edgeColor = std::nullopt, float edgeThickness = 3.0f)
        : fill(fillColor), cornerRadius(radius), edge(edgeColor), edgeWidth(edgeThickness) {}

    engine::Color fill;
    float cornerRadius = 0.0f;  // pixels
    std::optional<engine::Color> edge;
    float edgeWidth = 3.0f;  // pixels
};

/// Builds overlay elements under one parent, the way ShapeKit builds pictures in the world: each
/// call adds a child object with its Widget and its graphic. Elements added later lie on top.
class OverlayLayout {
public:
    OverlayLayout(engine::Scene& scene, engine::SceneObject& parent) : scene_(&scene), parent_(&parent) {}

    engine::Scene& scene() const { return *scene_; }
    engine::SceneObject& parent() const { return *parent_; }
    /// A layout that adds under `object`.
    OverlayLayout under(engine::SceneObject& object) const { return {*scene_, object}; }

    /// An element with no graphic of its own: a box for others, shown or hidden as one.
    engine::Widget& box(const std::string& name, const Place& place, bool active = true) const;
    /// A filled, maybe rounded and outlined, rectangle.
    engine::Image& panel(const std::string& name, const Place& place, const PanelLook& look) const;
    /// A bar that fills from the left (`Horizontal`) or the bottom, over a darker track of its own.
    engine::Image& bar(const std::string& name, const Place& place, engine::Color track, engine::Color fill,
                       bool vertical = false) const;
    /// A text that shrinks to fit its box and is cut short with an ellipsis beyond that.
    engine::Text& label(const std::string& name, const Place& place, const std::string& text, int fontSize,
                        engine::Color color,
                        engine::HorizontalAlignment alignment = engine::HorizontalAlignment::Center,
                        bool bold = true) const;
    /// A rounded button: a panel that darkens while pressed, with `caption` on it (none if empty).
    engine::Button& button(const std::string& name, const Place& place, const PanelLook& look,
                           const std::string& caption = {}, int fontSize = 30,
                           engine::Color ink = engine::Color::white()) const;
    /// A gloved hand pointing up, its fingertip `offset` pixels below the parent's `anchor`.
    engine::SceneObject& pointingHand(const std::string& name, glm::vec2 anchor, glm::vec2 offset) const;

private:
    engine::Scene* scene_;
    engine::SceneObject* parent_;
};

}  // namespace game
