/*
 * Strokes a line through local points after mapping them to pixels; an uneven scale moves the
 * points but leaves one stroke width, taken from the larger axis.
 */
#include "platform/drawing/LineShape.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/drawing/CameraView.hpp"
#include "platform/drawing/Painter.hpp"

namespace engine {

void LineShape::draw(Painter& painter, const CameraView& view, const Placement& placement) {
    const Billboard billboard = view.billboardOf(placement);
    screenPoints_.clear();
    for (glm::vec2 p : points) screenPoints_.push_back(billboard.apply(p));
    painter.strokePolyline(screenPoints_, width * billboard.largestScale(), color, closed);
}

float LineShape::boundingRadius() const {
    float radius = 0.0f;
    for (glm::vec2 p : points) radius = std::max(radius, glm::length(p));
    // A farthest point at (3, 4) with width 0.2 gives 5.2.
    return radius + width;
}

}  // namespace engine
