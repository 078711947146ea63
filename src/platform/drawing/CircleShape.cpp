/*
 * Draws a circle as a polygon whose points are placed in local units and mapped to pixels through
 * the billboard.
 */
#include "platform/drawing/CircleShape.hpp"

#include <cmath>
#include <numbers>

#include "platform/drawing/CameraView.hpp"
#include "platform/drawing/Painter.hpp"

namespace engine {

void CircleShape::draw(Painter& painter, const CameraView& view, const Placement& placement) {
    const Billboard billboard = view.billboardOf(placement);
    const int segments = Painter::circleSegments(radius * billboard.largestScale());
    points_.clear();
    for (int i = 0; i < segments; ++i) {
        // The angle stops one step short of the full turn, as the closed stroke joins the last
        // point to the first.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points_.push_back(billboard.apply(radius * glm::vec2(std::cos(angle), std::sin(angle))));
    }
    if (filled) painter.fillConvex(points_, color);
    // Stroked after the fill, so the outline lies on top.
    if (outline) painter.strokePolyline(points_, outline->width * billboard.largestScale(), outline->color, true);
}

}  // namespace engine
