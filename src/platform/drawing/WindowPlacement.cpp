#include "platform/drawing/WindowPlacement.hpp"

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>

namespace engine {
namespace {

// 64-bit sums: a remembered position may be anything an int holds.
struct Box {
    std::int64_t left, top, right, bottom;

    // In a double: the product of two such sides may pass the int64 range.
    double area() const {
        return static_cast<double>(std::max<std::int64_t>(right - left, 0)) *
               static_cast<double>(std::max<std::int64_t>(bottom - top, 0));
    }
    bool inside(const Box& outer) const {
        return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
    }
    Box overlap(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

Box boxOf(glm::ivec2 position, glm::ivec2 size) {
    return {position.x, position.y, std::int64_t{position.x} + size.x, std::int64_t{position.y} + size.y};
}

Box boxOf(const ScreenArea& display) { return boxOf(display.position, display.size); }

bool usable(glm::ivec2 size) {
    return size.x >= WindowPlacement::minimumSize.x && size.y >= WindowPlacement::minimumSize.y;
}

bool fitsOn(glm::ivec2 size, const ScreenArea& display) { return size.x <= display.size.x && size.y <= display.size.y; }

// The player can grab it by the whole of its title bar and sees most of it.
bool seenOn(const WindowPlacement& window, const ScreenArea& display) {
    const Box screen = boxOf(display);
    const Box whole = boxOf(window.position, window.size);
    const Box titleBar{whole.left, whole.top, whole.right, whole.top + WindowPlacement::titleBarHeight};
    return titleBar.inside(screen) && whole.overlap(screen).area() >= WindowPlacement::seenShare * whole.area();
}

WindowPlacement centredAt(const ScreenArea& display, glm::ivec2 size) {
    WindowPlacement placement;
    placement.size = size;
    placement.position = display.position + (display.size - size) / 2;
    return placement;
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::onDisplays(const WindowPlacement& remembered,
                                                           std::span<const ScreenArea> displays) {
    if (!usable(remembered.size)) return std::nullopt;
    for (const ScreenArea& display : displays)
        if (fitsOn(remembered.size, display) && seenOn(remembered, display)) return remembered;
    return std::nullopt;
}

WindowPlacement WindowPlacement::centred(const ScreenArea& display, glm::ivec2 preferred) {
    // A little room is left for the desktop's panels and the window's title bar.
    constexpr float kShare = 0.92f;
    const float scale = std::min({1.0f, kShare * static_cast<float>(display.size.x) / static_cast<float>(preferred.x),
                                  kShare * static_cast<float>(display.size.y) / static_cast<float>(preferred.y)});
    const glm::ivec2 size{static_cast<int>(static_cast<float>(preferred.x) * scale),
                          static_cast<int>(static_cast<float>(preferred.y) * scale)};
    return centredAt(display, glm::max(size, minimumSize));
}

WindowPlacement WindowPlacement::opening(const std::optional<WindowPlacement>& remembered,
                                         std::span<const ScreenArea> displays, glm::ivec2 usual) {
    if (remembered)
        if (auto kept = onDisplays(*remembered, displays)) return *kept;
    // The display that showed the most of the window, so that it comes back where the player put it.
    const ScreenArea* home = &displays.front();
    double mostSeen = 0.0;
    if (remembered) {
        const Box whole = boxOf(remembered->position, remembered->size);
        for (const ScreenArea& display : displays) {
            const double seen = whole.overlap(boxOf(display)).area();
            if (seen > mostSeen) {
                mostSeen = seen;
                home = &display;
            }
        }
    }
    const bool sizeKept = remembered && usable(remembered->size) && fitsOn(remembered->size, *home);
    WindowPlacement placement = sizeKept ? centredAt(*home, remembered->size) : centred(*home, usual);
    placement.fullscreen = remembered && remembered->fullscreen;
    return placement;
}

}  // namespace engine
