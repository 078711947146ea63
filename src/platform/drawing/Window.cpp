#include "platform/drawing/Window.hpp"

#include <SDL.h>

#include "platform/base/Log.hpp"
#include "platform/drawing/Pixels.hpp"

namespace engine {

namespace {

std::string sdlError() {
    const char* error = SDL_GetError();
    return error && *error ? error : "unknown reason";
}

WindowPlacement firstPlacement(const std::optional<WindowPlacement>& remembered) {
    const std::vector<ScreenArea> areas = Window::displays();
    if (areas.empty()) {
        WindowPlacement placement{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, layoutSize};
        placement.fullscreen = remembered && remembered->fullscreen;
        return placement;
    }
    const WindowPlacement placement = WindowPlacement::opening(remembered, areas, layoutSize);
    if (remembered && placement != *remembered) {
        Log::info(
            "the window's last place ({}, {}) at {} x {} is not well in view on any display now: it opens centred",
            remembered->position.x, remembered->position.y, remembered->size.x, remembered->size.y);
    }
    return placement;
}

}  // namespace

std::vector<ScreenArea> Window::displays() {
    std::vector<ScreenArea> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) != 0 && SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (bounds.w > 0 && bounds.h > 0) areas.push_back({{bounds.x, bounds.y}, {bounds.w, bounds.h}});
    }
    return areas;
}

Window::Window(std::optional<WindowPlacement> remembered) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay("no display: " + sdlError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth text when the window is scaled
    windowed_ = firstPlacement(remembered);
    window_ = SDL_CreateWindow("Deadrise", windowed_.position.x, windowed_.position.y, windowed_.size.x,
                               windowed_.size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        const std::string reason = sdlError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay("no display: " + reason);
    }
    SDL_SetWindowMinimumSize(window_, WindowPlacement::minimumSize.x, WindowPlacement::minimumSize.y);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::warning("no accelerated renderer ({}), drawing in software", sdlError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
        software_ = true;
        // The software renderer claims vsync but leaves it to the window's surface, which does not
        // wait: asked again, SDL paces the presents itself, so the loop does not run flat out.
        if (renderer_) SDL_RenderSetVSync(renderer_, 1);
    }
    if (!renderer_) {
        const std::string reason = sdlError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("could not make a renderer for the window: " + reason);
    }
    SDL_RenderSetLogicalSize(renderer_, layoutSize.x, layoutSize.y);
    notePlacement();  // what the desktop made of the place asked for
    if (windowed_.fullscreen) setFullscreen(true);
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::present() { SDL_RenderPresent(renderer_); }

bool Window::setFullscreen(bool fullscreen) {
    if (fullscreen == isFullscreen()) return true;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning("the window could not {} fullscreen: {}", fullscreen ? "go" : "leave", sdlError());
        return false;
    }
    return true;
}

bool Window::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::notePlacement() {
    if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0)
        return;
    glm::ivec2 inside;
    SDL_GetWindowPosition(window_, &inside.x, &inside.y);
    windowed_.position = inside - frameOffset();
    SDL_GetWindowSize(window_, &windowed_.size.x, &windowed_.size.y);
}

// A desktop that frames windows puts a new window's frame where it is asked to open, and SDL
// tells where the inside is: without this the window would creep down by its title bar on every
// run.
glm::ivec2 Window::frameOffset() const {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return {0, 0};
    return {left, top};
}

void Window::setIcon(const Pixels& icon) {
    if (icon.empty()) return;
    // SDL reads the pixels while it sets the icon and keeps a copy of its own.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.bytes().data()), icon.width(), icon.height(),
                                           32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::warning("the window's icon could not be set: {}", sdlError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

}  // namespace engine
