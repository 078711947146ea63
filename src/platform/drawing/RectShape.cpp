/*
 * Draws a rectangle by sizing it in local units around its object and letting the camera's
 * billboard carry it to the screen. A plain upright one takes a short path; the rest go through a
 * corner list reused between draws.
 */
#include "platform/drawing/RectShape.hpp"

#include <glm/geometric.hpp>

#include "platform/drawing/CameraView.hpp"
#include "platform/drawing/Painter.hpp"

namespace engine {

void RectShape::draw(Painter& painter, const CameraView& view, const Placement& placement) {
    const Billboard billboard = view.billboardOf(placement);
    const Rect local{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    if (billboard.sine == 0.0f && cornerRadius <= 0.0f && !outline) {
        const glm::vec2 low = billboard.apply(local.min()), high = billboard.apply(local.max());
        // A half turn also has zero sine, and mapping can swap low and high, so both are sorted
        // here.
        const glm::vec2 corner = glm::min(low, high), extent = glm::abs(high - low);
        painter.fillRect({corner.x, corner.y, extent.x, extent.y}, color);
        return;
    }
    Painter::roundedRectCorners(local, cornerRadius, Painter::cornerSteps(cornerRadius * billboard.largestScale()),
                                corners_);
    for (glm::vec2& corner : corners_) corner = billboard.apply(corner);
    painter.fillConvex(corners_, color);
    if (outline) painter.strokePolyline(corners_, outline->width * billboard.largestScale(), outline->color, true);
}

// Half the diagonal: a 3 x 4 rectangle gives 2.5.
float RectShape::boundingRadius() const { return glm::length(size) * 0.5f; }

}  // namespace engine
