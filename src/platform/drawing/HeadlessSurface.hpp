#pragma once
#include "platform/drawing/RenderTarget.hpp"

struct SDL_Surface;

namespace engine {

/// A frame in memory drawn by SDL's software renderer: the same drawing as in the window,
/// with no window and no display needed (tests, benchmarks, screenshots on a server).
class HeadlessSurface final : public RenderTarget {
public:
    /// Whether the surface keeps what is transparent (a picture laid over others, an icon).
    enum class Alpha { Opaque, Kept };

    /// A surface of `size` pixels. Throws if SDL cannot make it.
    explicit HeadlessSurface(glm::ivec2 size = layoutSize, Alpha alpha = Alpha::Opaque);
    ~HeadlessSurface() override;
    HeadlessSurface(const HeadlessSurface&) = delete;
    HeadlessSurface& operator=(const HeadlessSurface&) = delete;

    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    glm::ivec2 size() const override { return size_; }
    void present() override;

private:
    glm::ivec2 size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
