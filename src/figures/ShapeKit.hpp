#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/base/Color.hpp"
#include "platform/drawing/TextAlignment.hpp"

namespace engine {
class CircleShape;
class LineShape;
class PolygonShape;
class RectShape;
class Scene;
class SceneObject;
class WorldText;
}  // namespace engine

namespace game {

/// Draws a picture from flat pieces under one parent node, in the parent's units: each call adds
/// a child object carrying one shape. Pieces added later lie in front of earlier ones: a small
/// depth step nearer the camera when the kit layers by depth (the parts of an actor), otherwise
/// by creation at the same depth and order (a room).
class ShapeKit {
public:
    /// Adds pieces under `parent` drawn at `sortingOrder`; each piece stands `depthStep` world
    /// units nearer the camera than the one before it.
    ShapeKit(engine::Scene& scene, engine::SceneObject& parent, int sortingOrder, float depthStep = 0.0f);

    /// `color` darkened (factor below 1) or lightened (above 1), alpha kept.
    static engine::Color shade(engine::Color color, float factor) {
        return {color.r * factor, color.g * factor, color.b * factor, color.a};
    }

    engine::Scene& scene() const { return *scene_; }
    engine::SceneObject& parent() const { return *parent_; }

    /// An empty node at `at`: a part to move, show or hide as one. The kit returned adds under
    /// it and goes on layering from where this kit is.
    ShapeKit group(const std::string& name, glm::vec2 at = {0.0f, 0.0f}, bool active = true) const;
    /// This kit, drawing what it adds next at another sorting order.
    ShapeKit withOrder(int sortingOrder) const;

    /// The depth the next piece will stand at. Alternative parts that never show together (a
    /// cop's uniforms) can start from the same depth, and the picture stays thin.
    float nextDepth() const { return *depth_; }
    void setNextDepth(float depth) { *depth_ = depth; }
    /// Draws `count` alternatives that never show together (`draw(i)` for each): each starts
    /// from the same depth, and what comes next goes on from the deepest any of them reached.
    template <class Draw>
    void alternatives(std::size_t count, Draw draw) {
        const float start = nextDepth();
        float reached = start;
        for (std::size_t i = 0; i < count; ++i) {
            setNextDepth(start);
            draw(i);
            reached = std::min(reached, nextDepth());  // depths go down toward the camera
        }
        setNextDepth(reached);
    }

    engine::RectShape& rect(const std::string& name, glm::vec2 center, glm::vec2 size, engine::Color color,
                            float cornerRadius = 0.0f);
    engine::CircleShape& circle(const std::string& name, glm::vec2 center, float radius, engine::Color color);
    /// A convex polygon through `points` (parent units); its object stands at their centre.
    engine::PolygonShape& polygon(const std::string& name, const std::vector<glm::vec2>& points, engine::Color color);
    /// A straight bar from `from` to `to`, `fromWidth` wide at its start and `toWidth` at its end
    /// (a forearm, a table leg): a convex quad.
    engine::PolygonShape& bar(const std::string& name, glm::vec2 from, glm::vec2 to, float fromWidth, float toWidth,
                              engine::Color color);
    engine::LineShape& line(const std::string& name, const std::vector<glm::vec2>& points, float width,
                            engine::Color color);
    engine::WorldText& text(const std::string& name, glm::vec2 at, std::string text, float height, engine::Color color,
                            bool bold = false,
                            engine::HorizontalAlignment alignment = engine::HorizontalAlignment::Center);
    /// A text with a dark copy a little below and to the right of it, which follows whatever the
    /// game writes into the text: it stays readable over any background.
    engine::WorldText& shadowedText(const std::string& name, glm::vec2 at, std::string text, float height,
                                    engine::Color color, bool bold = false,
                                    engine::HorizontalAlignment alignment = engine::HorizontalAlignment::Center);
    /// A rounded, outlined panel with one line of bold text on it; the node holding both.
    engine::SceneObject& plate(const std::string& name, glm::vec2 center, glm::vec2 size, engine::Color fill,
                               engine::Color edge, const std::string& text, float textHeight, engine::Color textColor);

private:
    ShapeKit(engine::Scene& scene, engine::SceneObject& parent, int sortingOrder, float depthStep,
             std::shared_ptr<float> depth);
    engine::SceneObject& piece(const std::string& name, glm::vec2 at);

    engine::Scene* scene_;
    engine::SceneObject* parent_;
    int order_;
    float step_;
    std::shared_ptr<float> depth_;  // shared by a kit and its groups: the depth of the next piece
};

}  // namespace game
