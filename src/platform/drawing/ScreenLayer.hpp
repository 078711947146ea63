#pragma once

namespace engine {

class Painter;

/// Something drawn over every camera's picture, in screen pixels: the overlay's canvases. The
/// renderer knows them only by this, lowest `sortingOrder` first.
class ScreenLayer {
public:
    int sortingOrder = 0;

    /// True when another layer draws this one as part of itself (the renderer then leaves it).
    virtual bool isNested() const = 0;
    /// Draws the whole layer.
    virtual void draw(Painter& painter) const = 0;

protected:
    ScreenLayer() = default;
    ScreenLayer(const ScreenLayer&) = default;
    ScreenLayer& operator=(const ScreenLayer&) = default;
    ~ScreenLayer() = default;
};

}  // namespace engine
