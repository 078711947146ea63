#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/drawing/RenderTarget.hpp"
#include "platform/drawing/WindowPlacement.hpp"

struct SDL_Window;

namespace engine {

class Pixels;

/// The game's desktop window, titled "Deadrise", resizable. Whatever its size, frames are
/// drawn at the logical `layoutSize` and scaled to fit with bars, so the picture keeps its
/// proportions (fullscreen too); the renderer scales the mouse back to the same logical pixels.
/// The renderer is accelerated where possible, software otherwise; either way `present` waits for
/// the display's next refresh (60 Hz when the display does not say).
class Window final : public RenderTarget {
public:
    /// Thrown when there is no display to open a window on (no video device, no desktop).
    struct NoDisplay : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Opens the window where it stood last (`remembered`) when it can be shown there on one of
    /// today's displays, else at `layoutSize` centred on the first display (smaller if the display
    /// is). Throws `NoDisplay` without a display.
    explicit Window(std::optional<WindowPlacement> remembered = std::nullopt);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    glm::ivec2 size() const override { return layoutSize; }
    void present() override;

    SDL_Window* sdlWindow() const { return window_; }
    /// True when no accelerated renderer was available and drawing falls back to software.
    bool isSoftware() const { return software_; }

    /// Fills the screen the window is on (the desktop's resolution, no mode change) or goes back
    /// to the window's place and size. False when the desktop refused.
    bool setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    /// Where the window stands (its frame's top-left corner) and how large its inside is when not
    /// fullscreen, and whether it is.
    WindowPlacement placement() const { return {windowed_.position, windowed_.size, isFullscreen()}; }
    /// Takes note of the window's new place or size (after the desktop moved or resized it): a
    /// fullscreen or maximised window keeps the place it goes back to.
    void notePlacement();
    /// The picture shown for the window in the desktop's task bar and title bar.
    void setIcon(const Pixels& icon);

    /// The usable areas of the desktop's displays, the first display first.
    static std::vector<ScreenArea> displays();

private:
    /// How far the window's inside stands from its frame's top-left corner (the desktop's
    /// decorations: a border, a title bar); nothing where the desktop draws none.
    glm::ivec2 frameOffset() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    WindowPlacement windowed_;
};

}  // namespace engine
