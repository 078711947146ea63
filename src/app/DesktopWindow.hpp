#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/drawing/WindowPlacement.hpp"

union SDL_Event;

namespace engine {
class Application;
class Fonts;
class Window;
}  // namespace engine

namespace game {

/// The game window's desktop habits: it carries the game's icon, it goes fullscreen and back when
/// the game asks (F11), and its place, size and fullscreen switch are remembered in the data
/// folder between runs: written a moment after the player moved or resized it, after each
/// switch, and when the game ends.
class DesktopWindow {
public:
    /// How long after the last move or resize the place is written: a drag of the window's edge
    /// sends a stream of sizes, and only where it ends matters.
    static constexpr std::uint64_t writeDelayMilliseconds = 1000;

    /// Why no window can open here, found before SDL is asked: with neither an X nor a Wayland
    /// display named (and no video driver chosen in SDL_VIDEODRIVER), SDL would only try drivers
    /// that fail, and Wayland's would print its own complaint about XDG_RUNTIME_DIR first.
    static std::optional<std::string> missingDisplay();
    /// The one line that tells the player no window can open, why (`reason`, when there is
    /// one) and how to play without: `./play ...` from the source tree, `deadrise ...` installed.
    static std::string noDisplayMessage(const std::string& reason);

    /// The placement remembered in `dataFolder`, if any (for the window to open with).
    static std::optional<engine::WindowPlacement> remembered(const std::filesystem::path& dataFolder);

    /// Keeps `window`'s habits in `dataFolder`; the game's fullscreen wish starts as the window is.
    DesktopWindow(engine::Window& window, std::filesystem::path dataFolder, engine::Application& application,
                  engine::Fonts& fonts);
    /// Writes the placement a last time.
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Takes note of a move or resize of the window.
    void handle(const SDL_Event& event);
    /// Once a frame: follows the game's fullscreen wish, and writes the placement when due.
    void update();

private:
    void changed();
    void write();

    engine::Window& window_;
    std::filesystem::path file_;
    engine::Application& application_;
    std::optional<std::uint64_t> changedAt_;  // the last change not yet written, in SDL's ticks
};

}  // namespace game
