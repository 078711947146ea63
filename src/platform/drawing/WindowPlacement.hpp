#pragma once
#include <optional>
#include <span>

#include <glm/vec2.hpp>

namespace engine {

/// A part of the desktop in its coordinates (screen coordinates, origin top-left): a display.
struct ScreenArea {
    glm::ivec2 position{0};
    glm::ivec2 size{0};
};

/// Where a desktop window stands and how large it is when it is not fullscreen, and whether it
/// fills the screen, in the desktop's screen coordinates: the position is the top-left corner of
/// the window with its frame (where the desktop draws one), the size that of its inside.
struct WindowPlacement {
    /// No window is smaller than this: its texts would be unreadable, its buttons too small.
    static constexpr glm::ivec2 minimumSize{180, 320};
    /// The height of the strip along a window's top edge where its title bar is drawn.
    static constexpr int titleBarHeight = 40;
    /// The share of a window's area that a display must show for the window to count as seen.
    static constexpr double seenShare = 0.75;

    glm::ivec2 position{0};
    glm::ivec2 size{0};
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;

    /// `remembered` when it can be shown as it is on one of `displays`: no smaller than
    /// `minimumSize`, no larger than that display, its whole title bar and at least `seenShare` of
    /// its area on it. Nothing when it cannot (the display it stood on is gone, the window hangs
    /// off its edge, the size is absurd).
    static std::optional<WindowPlacement> onDisplays(const WindowPlacement& remembered,
                                                     std::span<const ScreenArea> displays);
    /// A window of `preferred` size centred on `display`, made smaller with the same proportions
    /// where the display is too small for it (never below `minimumSize`).
    static WindowPlacement centred(const ScreenArea& display, glm::ivec2 preferred);
    /// Where a window opens on `displays` (at least one): where it was last (`remembered`) when
    /// `onDisplays` keeps it; otherwise centred on the display that showed most of it (the first
    /// display when none did), at its remembered size when that display holds it whole, else at
    /// `usual` size. A game left fullscreen goes back to it either way.
    static WindowPlacement opening(const std::optional<WindowPlacement>& remembered,
                                   std::span<const ScreenArea> displays, glm::ivec2 usual);
};

}  // namespace engine
