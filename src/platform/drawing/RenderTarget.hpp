#pragma once
#include <glm/vec2.hpp>

struct SDL_Renderer;

namespace engine {

/// The game's screen layout in logical pixels: portrait 540 x 960.
inline constexpr glm::ivec2 layoutSize{540, 960};

/// Where frames are drawn: a window on the desktop or a surface in memory.
/// Drawing always happens in the logical pixels of `size()`, whatever the real output size.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    /// The SDL renderer that draws into this target.
    virtual SDL_Renderer* sdlRenderer() const = 0;
    /// The logical size of a frame in pixels (`layoutSize` unless made otherwise).
    virtual glm::ivec2 size() const = 0;
    /// Shows the drawn frame (a window flips its buffers; a surface keeps it as it is).
    virtual void present() = 0;
};

}  // namespace engine
