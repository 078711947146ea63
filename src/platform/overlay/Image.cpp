/*
 * Draws a rectangle that can be partly filled, rounded and outlined, working out the shown part
 * before painting.
 */
#include "platform/overlay/Image.hpp"

#include <algorithm>

#include "platform/drawing/Painter.hpp"

namespace engine {

// Cuts from the right or the top, keeping x and y fixed: a 200 wide bar at 0.25 shows its left 50.
Rect Image::filledPart(const Rect& rect) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    switch (fillMethod) {
        case FillMethod::Horizontal: return {rect.x, rect.y, rect.width * amount, rect.height};
        case FillMethod::Vertical: return {rect.x, rect.y, rect.width, rect.height * amount};
        case FillMethod::None: break;
    }
    return rect;
}

void Image::draw(Painter& painter, const Widget::Layout& layout, Color tint) {
    const Rect whole = layout.rect();
    const Rect shown = filledPart(whole);
    if (shown.width <= 0.0f || shown.height <= 0.0f) return;
    const Color drawn = color * tint;
    // The smaller scale keeps the corners circular: radius 8 at scale (2, 1.5) gives 12.
    const float radius = cornerRadius * std::min(layout.scale.x, layout.scale.y);
    const bool partial = shown != whole;
    if (partial && radius > 0.5f) {
        // Cut the rounded shape rather than round the cut, so a short bar keeps its rounded end.
        painter.setClip(shown);
        painter.fillRoundedRect(whole, radius, drawn);
        painter.setClip(std::nullopt);
    } else {
        painter.fillRoundedRect(shown, radius, drawn);
    }
    if (outline) {
        // The outline follows the whole shape, so a partly filled bar still shows its full extent.
        Painter::roundedRectCorners(whole, radius, Painter::cornerSteps(radius), corners_);
        painter.strokePolyline(corners_, outline->width, outline->color * tint, true);
    }
}

}  // namespace engine
