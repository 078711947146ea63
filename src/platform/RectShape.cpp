/*
 * Builds the rounded corners in local units around the centre, maps them to screen pixels through
 * the billboard, then fills them and strokes the outline on top.
 */
#include "platform/RectShape.hpp"

#include <glm/geometric.hpp>

#include "platform/CameraView.hpp"
#include "platform/Painter.hpp"
#include "platform/SceneObject.hpp"

namespace engine {

void RectShape::draw(Painter& painter, const CameraView& view) {
    const Billboard billboard = view.billboardOf(object());
    const Rect local{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    Painter::roundedRectCorners(local, cornerRadius, Painter::cornerSteps(cornerRadius * billboard.largestScale()), corners_);
    for (glm::vec2& corner : corners_) corner = billboard.apply(corner);
    painter.fillConvex(corners_, color);
    // The corners are already in pixels, so the width has to be scaled separately.
    if (outline) painter.strokePolyline(corners_, outline->width * billboard.largestScale(), outline->color, true);
}

// Half the diagonal: 3 by 4 gives 2.5, before the object's scale.
float RectShape::boundingRadius() const { return glm::length(size) * 0.5f; }

}  // namespace engine
