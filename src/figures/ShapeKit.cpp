/*
 * Builds pictures out of child objects that carry one shape apiece, and settles which lies in
 * front by a running depth. The shape methods go through `piece`, which creates the object at the
 * current depth and moves that depth on; they then fill in the component and stamp the kit's
 * sorting order on it. Kits made by `group` and `withOrder` hold the same depth counter as the kit
 * they came from, so the order of calls across them decides the layering. Scene and parent are
 * held as bare pointers and must outlive the kit.
 */
#include "figures/ShapeKit.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Palette.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

// How far a text's shadow falls, as a share of the text's height.
constexpr float kShadowOffset = 0.09f;

}  // namespace

ShapeKit::ShapeKit(engine::Scene& scene, engine::SceneObject& parent, int sortingOrder, float depthStep)
    : ShapeKit(scene, parent, sortingOrder, depthStep, std::make_shared<float>(0.0f)) {}

ShapeKit::ShapeKit(engine::Scene& scene, engine::SceneObject& parent, int sortingOrder, float depthStep,
                   std::shared_ptr<float> depth)
    : scene_(&scene), parent_(&parent), order_(sortingOrder), step_(depthStep), depth_(std::move(depth)) {}

engine::SceneObject& ShapeKit::piece(const std::string& name, glm::vec2 at) {
    engine::SceneObject& object = scene_->createObject(name, parent_);
    // With a step of 0.002 the first three pieces stand at z 0, -0.002 and -0.004; with a step of
    // 0 they share z 0.
    object.setLocalPosition({at.x, at.y, *depth_});
    *depth_ -= step_;  // the camera looks along +z: the next piece stands nearer
    return object;
}

ShapeKit ShapeKit::group(const std::string& name, glm::vec2 at, bool active) const {
    engine::SceneObject& object = scene_->createObject(name, parent_);
    // The node stays at z 0 because the shared counter already gives its pieces their depth;
    // adding that depth here too would count it twice.
    object.setLocalPosition({at.x, at.y, 0.0f});
    object.setActive(active);
    return ShapeKit(*scene_, object, order_, step_, depth_);
}

ShapeKit ShapeKit::withOrder(int sortingOrder) const {
    return ShapeKit(*scene_, *parent_, sortingOrder, step_, depth_);
}

engine::RectShape& ShapeKit::rect(const std::string& name, glm::vec2 center, glm::vec2 size, engine::Color color,
                                  float cornerRadius) {
    auto& shape = piece(name, center).addComponent<engine::RectShape>();
    shape.size = size;
    shape.cornerRadius = cornerRadius;
    shape.color = color;
    shape.sortingOrder = order_;
    return shape;
}

engine::CircleShape& ShapeKit::circle(const std::string& name, glm::vec2 center, float radius, engine::Color color) {
    auto& shape = piece(name, center).addComponent<engine::CircleShape>();
    shape.radius = radius;
    shape.color = color;
    shape.sortingOrder = order_;
    return shape;
}

engine::PolygonShape& ShapeKit::polygon(const std::string& name, const std::vector<glm::vec2>& points,
                                        engine::Color color) {
    // The centre is the mean of the corners, and the stored points are relative to it: corners at
    // x 0, 2 and 4 give a centre of 2 and stored x of -2, 0 and 2. An empty list skips the
    // division and leaves a shape without points at the origin.
    glm::vec2 center{0.0f};
    for (glm::vec2 p : points) center += p;
    if (!points.empty()) center /= static_cast<float>(points.size());
    auto& shape = piece(name, center).addComponent<engine::PolygonShape>();
    for (glm::vec2 p : points) shape.points.push_back(p - center);
    shape.color = color;
    shape.sortingOrder = order_;
    return shape;
}

engine::PolygonShape& ShapeKit::bar(const std::string& name, glm::vec2 from, glm::vec2 to, float fromWidth,
                                    float toWidth, engine::Color color) {
    const glm::vec2 along = to - from;
    // The lower limit keeps equal ends from dividing by zero: `side` is then zero and the four
    // corners fall on one point.
    const float length = std::max(std::sqrt(along.x * along.x + along.y * along.y), 1e-6f);
    // A quarter turn left of the bar's direction: from (0, 0) to (0, 2) gives (-1, 0), and a
    // `fromWidth` of 0.2 puts the starting corners at x 0.1 and -0.1.
    const glm::vec2 side{-along.y / length, along.x / length};
    return polygon(name,
                   {from - side * (0.5f * fromWidth), to - side * (0.5f * toWidth), to + side * (0.5f * toWidth),
                    from + side * (0.5f * fromWidth)},
                   color);
}

engine::LineShape& ShapeKit::line(const std::string& name, const std::vector<glm::vec2>& points, float width,
                                  engine::Color color) {
    // Stands at the parent's origin, so the points stay in the parent's units, unlike a polygon's.
    auto& shape = piece(name, {0.0f, 0.0f}).addComponent<engine::LineShape>();
    shape.points = points;
    shape.width = width;
    shape.color = color;
    shape.sortingOrder = order_;
    return shape;
}

engine::WorldText& ShapeKit::text(const std::string& name, glm::vec2 at, std::string text, float height,
                                  engine::Color color, bool bold, engine::HorizontalAlignment alignment) {
    auto& shape = piece(name, at).addComponent<engine::WorldText>();
    shape.text = std::move(text);
    shape.height = height;
    shape.color = color;
    shape.bold = bold;
    shape.alignment = alignment;
    shape.sortingOrder = order_;
    return shape;
}

engine::WorldText& ShapeKit::shadowedText(const std::string& name, glm::vec2 at, std::string text, float height,
                                          engine::Color color, bool bold, engine::HorizontalAlignment alignment) {
    // `this->` is needed because the parameter `text` hides the method.
    engine::WorldText& main = this->text(name, at, std::move(text), height, color, bold, alignment);
    main.shadow = engine::WorldText::Shadow{palette::ShapeShadow, {height * kShadowOffset, -height * kShadowOffset}};
    return main;
}

engine::SceneObject& ShapeKit::plate(const std::string& name, glm::vec2 center, glm::vec2 size, engine::Color fill,
                                     engine::Color edge, const std::string& text, float textHeight,
                                     engine::Color textColor) {
    ShapeKit kit = group(name, center);
    // The panel comes first so that the label lies over it; a height of 0.5 rounds its corners by
    // 0.15.
    auto& panel = kit.rect("Panel", {0.0f, 0.0f}, size, fill, size.y * 0.3f);
    panel.outline = engine::RectShape::Outline{edge, 0.035f};
    kit.text("Label", {0.0f, 0.0f}, text, textHeight, textColor, true);
    return kit.parent();
}

}  // namespace game
