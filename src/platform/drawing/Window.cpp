#include "platform/drawing/Window.hpp"

#include <SDL.h>

#include "platform/system/Log.hpp"

namespace engine {

namespace {

std::string sdlError() {
    const char* error = SDL_GetError();
    return error && *error ? error : "unknown reason";
}

}  // namespace

Window::Window(glm::ivec2 windowSize) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay("no display: " + sdlError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth text when the window is scaled
    window_ = SDL_CreateWindow("Deadrise", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowSize.x,
                               windowSize.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        const std::string reason = sdlError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay("no display: " + reason);
    }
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
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
