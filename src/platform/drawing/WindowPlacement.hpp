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
    /// How much of a window's top edge a display must show for its title bar to be grabbed.
    static constexpr int graspableWidth = 100;
    static constexpr int graspableHeight = 40;

    glm::ivec2 position{0};
    glm::ivec2 size{0};
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;

    /// `remembered` when it can be shown as it is on one of `displays`: no smaller than
    /// `minimumSize`, no larger than that display, and its top edge graspable on it. Nothing when
    /// it cannot (the display it stood on is gone, the size is absurd).
    static std::optional<WindowPlacement> onDisplays(const WindowPlacement& remembered,
                                                     std::span<const ScreenArea> displays);
    /// A window of `preferred` size centred on `display`, made smaller with the same proportions
    /// where the display is too small for it (never below `minimumSize`).
    static WindowPlacement centred(const ScreenArea& display, glm::ivec2 preferred);
};

}  // namespace engine
