/*
 * Decides whether a remembered window rectangle can be used again on the present displays, and
 * computes a centred one from a preferred size. The first returns the rectangle unchanged or
 * nothing; the second always yields a placement.
 */
#include "platform/drawing/WindowPlacement.hpp"

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>

namespace engine {
namespace {

// 64-bit sums: a remembered position may be anything an int holds.
bool graspableOn(const WindowPlacement& window, const ScreenArea& display) {
    const std::int64_t left = window.position.x, top = window.position.y;
    const std::int64_t displayLeft = display.position.x, displayTop = display.position.y;
    const std::int64_t displayRight = displayLeft + display.size.x, displayBottom = displayTop + display.size.y;
    // Sideways an overlap is enough, while the top strip must lie within the display's height. On
    // a display from x 0 to 1920, a window at x 1820 shows 100 pixels and passes; at 1821 it
    // fails.
    const std::int64_t visibleLeft = std::max(left, displayLeft);
    const std::int64_t visibleRight = std::min(left + window.size.x, displayRight);
    return top >= displayTop && top + WindowPlacement::graspableHeight <= displayBottom &&
           visibleRight - visibleLeft >= WindowPlacement::graspableWidth;
}

bool fitsOn(const WindowPlacement& window, const ScreenArea& display) {
    return window.size.x <= display.size.x && window.size.y <= display.size.y;
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::onDisplays(const WindowPlacement& remembered,
                                                           std::span<const ScreenArea> displays) {
    if (remembered.size.x < minimumSize.x || remembered.size.y < minimumSize.y) return std::nullopt;
    // One display must pass both tests; room is not added up across neighbours.
    for (const ScreenArea& display : displays)
        if (fitsOn(remembered, display) && graspableOn(remembered, display)) return remembered;
    return std::nullopt;
}

WindowPlacement WindowPlacement::centred(const ScreenArea& display, glm::ivec2 preferred) {
    // A little room is left for the desktop's panels and the window's title bar.
    constexpr float kShare = 0.92f;
    // The cap of 1 prevents enlarging. For 540x960 on 1366x768 the height decides: 0.92 * 768 /
    // 960 = 0.736, giving 397x706 at offset (484, 31).
    const float scale = std::min({1.0f, kShare * static_cast<float>(display.size.x) / static_cast<float>(preferred.x),
                                  kShare * static_cast<float>(display.size.y) / static_cast<float>(preferred.y)});
    glm::ivec2 size{static_cast<int>(static_cast<float>(preferred.x) * scale),
                    static_cast<int>(static_cast<float>(preferred.y) * scale)};
    // Clamps each axis separately, so the proportions can change here.
    size = glm::max(size, minimumSize);
    WindowPlacement placement;
    placement.size = size;
    placement.position = display.position + (display.size - size) / 2;
    return placement;
}

}  // namespace engine
