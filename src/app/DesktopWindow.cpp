/*
 * Reacts to window events and the game's fullscreen wish, and saves the window's placement to a
 * file. Both handle and update note the time of a change; update, called once a frame, writes when
 * no newer change has come within the delay. The destructor writes even if nothing changed, so the
 * window must outlive this object.
 */
#include "app/DesktopWindow.hpp"

#include <SDL.h>

#include <cstdlib>

#include "app/AssetFolder.hpp"
#include "app/WindowFile.hpp"
#include "figures/GameIcon.hpp"
#include "platform/drawing/Window.hpp"
#include "platform/system/Application.hpp"

namespace game {
namespace {

// Large enough for the sharpest task bar; desktops make it smaller themselves.
constexpr int kWindowIconSize = 128;

// A variable set to an empty text counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

std::optional<std::string> DesktopWindow::missingDisplay() {
    if (isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return std::nullopt;
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string DesktopWindow::noDisplayMessage(const std::string& reason) {
    const char* headless =
        AssetFolder::installed() ? "deadrise --headless --seconds 10" : "./play --headless --seconds 10";
    const std::string why = reason.empty() ? "" : " (" + reason + ")";
    return "no display to open a window on" + why + "; run without one: " + headless;
}

std::optional<engine::WindowPlacement> DesktopWindow::remembered(const std::filesystem::path& dataFolder) {
    return WindowFile::read(WindowFile::in(dataFolder));
}

DesktopWindow::DesktopWindow(engine::Window& window, std::filesystem::path dataFolder, engine::Application& application,
                             engine::Fonts& fonts)
    : window_(window), file_(WindowFile::in(dataFolder)), application_(application) {
    window_.setIcon(GameIcon::draw(kWindowIconSize, fonts));
    // Without this the first update could find the two at odds and switch the window.
    application_.setFullscreen(window_.isFullscreen());
}

DesktopWindow::~DesktopWindow() { write(); }

void DesktopWindow::handle(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.notePlacement();
            changed();
            break;
        default: break;
    }
}

void DesktopWindow::update() {
    if (application_.fullscreen() != window_.isFullscreen()) {
        // A desktop that refuses keeps the window as it is, and the wish follows it.
        if (!window_.setFullscreen(application_.fullscreen())) application_.setFullscreen(window_.isFullscreen());
        changed();
    }
    if (changedAt_ && SDL_GetTicks64() - *changedAt_ >= writeDelayMilliseconds) write();
}

// Each change restarts the wait: sizes at 0, 300 and 600 ms are written by the first update at
// 1600 ms or later.
void DesktopWindow::changed() { changedAt_ = SDL_GetTicks64(); }

void DesktopWindow::write() {
    // Cleared so that update does not write again until the next change.
    changedAt_.reset();
    WindowFile::write(file_, window_.placement());
}

}  // namespace game
