#pragma once
#include <stdexcept>
#include <string>

#include "platform/drawing/RenderTarget.hpp"

struct SDL_Window;

namespace engine {

/// The game's desktop window, titled "Deadrise", resizable. Whatever its size, frames are
/// drawn at the logical `layoutSize` and scaled to fit with bars, so the picture keeps its
/// proportions. The renderer is accelerated where possible, software otherwise; either way
/// `present` waits for the display's next refresh (60 Hz when the display does not say).
class Window final : public RenderTarget {
public:
    /// Thrown when there is no display to open a window on (no video device, no desktop).
    struct NoDisplay : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Opens the window at `windowSize` real pixels. Throws `NoDisplay` without a display.
    explicit Window(glm::ivec2 windowSize = layoutSize);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    glm::ivec2 size() const override { return layoutSize; }
    void present() override;

    SDL_Window* sdlWindow() const { return window_; }
    /// True when no accelerated renderer was available and drawing falls back to software.
    bool isSoftware() const { return software_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
};

}  // namespace engine
