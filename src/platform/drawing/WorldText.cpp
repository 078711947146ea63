#include "platform/drawing/WorldText.hpp"

#include <algorithm>
#include <cmath>

#include "platform/drawing/CameraView.hpp"
#include "platform/drawing/Fonts.hpp"
#include "platform/drawing/Painter.hpp"

namespace engine {

namespace {

// Below this the text is a smudge: nothing is drawn.
constexpr float smallestReadableHeight = 3.0f;

float alignedOffset(HorizontalAlignment alignment, float width) {
    switch (alignment) {
        case HorizontalAlignment::Left: return 0.0f;
        case HorizontalAlignment::Right: return -width;
        case HorizontalAlignment::Center: break;
    }
    return -width * 0.5f;
}

}  // namespace

void WorldText::draw(Painter& painter, const CameraView& view, const Placement& placement) {
    const Billboard billboard = view.billboardOf(placement);
    if (shadow) {
        Billboard shifted = billboard;
        shifted.center = billboard.apply(shadow->offset);
        drawLines(painter, shifted, shadow->color);
    }
    drawLines(painter, billboard, color);
}

void WorldText::drawLines(Painter& painter, const Billboard& billboard, Color inColor) const {
    const float lineHeightPixels = height * std::abs(billboard.pixelsPerUnit.y);
    if (text.empty() || lineHeightPixels < smallestReadableHeight) return;

    Fonts& fonts = painter.text().fonts();
    // Font sizes name the em, not the line: ask for the size whose line is as tall as wanted, from
    // the fixed steps, and let the drawing scale make up the rest.
    const float linePerSize = static_cast<float>(fonts.lineHeight(100, bold)) / 100.0f;
    const int pixelSize = Fonts::steppedSize(lineHeightPixels / linePerSize);
    const float lineHeight = static_cast<float>(fonts.lineHeight(pixelSize, bold));
    const float scale = lineHeightPixels / std::max(lineHeight, 1.0f);

    int lineCount = 0;
    forEachLine(text, [&](std::string_view) { ++lineCount; });
    const float blockHeight = lineHeightPixels * static_cast<float>(lineCount);
    float top = blockHeight * 0.5f;  // offsets from the anchor, in unrotated screen pixels
    if (verticalAlignment == VerticalAlignment::Top) top = 0.0f;
    if (verticalAlignment == VerticalAlignment::Bottom) top = blockHeight;

    int index = 0;
    forEachLine(text, [&](std::string_view line) {
        const TextCache::Line* rendered = painter.text().line(line, pixelSize, bold);
        const float lineTop = top - lineHeightPixels * static_cast<float>(index++);
        if (!rendered) return;
        const glm::vec2 size = glm::vec2(rendered->size) * scale;
        const glm::vec2 offset{alignedOffset(alignment, size.x) + size.x * 0.5f, lineTop - size.y * 0.5f};
        const glm::vec2 center = billboard.center + glm::vec2(offset.x * billboard.cosine - offset.y * billboard.sine,
                                                              offset.x * billboard.sine + offset.y * billboard.cosine);
        painter.drawText(*rendered, center - size * 0.5f, glm::vec2(scale), inColor, billboard.degrees());
    });
}

float WorldText::boundingRadius() const {
    // Generous: a long name spreads sideways; a text is culled only when far off the view.
    int lines = 0, longest = 0;
    forEachLine(text, [&](std::string_view line) {
        ++lines;
        longest = std::max(longest, static_cast<int>(line.size()));
    });
    return height * (static_cast<float>(longest) * 0.7f + static_cast<float>(lines));
}

}  // namespace engine
