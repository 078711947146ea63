/*
 * Pairs a surface in memory with a software renderer that draws into it, and owns both.
 */
#include "platform/drawing/HeadlessSurface.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

HeadlessSurface::HeadlessSurface(glm::ivec2 size, Alpha alpha) : size_(size) {
    const Uint32 format = alpha == Alpha::Kept ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, format);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // Copied before the clean-up, which could change SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_FreeSurface(surface_);
        throw std::runtime_error("could not make a headless drawing surface: " + reason);
    }
}

HeadlessSurface::~HeadlessSurface() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

// SDL may queue drawing commands; flushing carries them out on the surface.
void HeadlessSurface::present() { SDL_RenderFlush(renderer_); }

}  // namespace engine
