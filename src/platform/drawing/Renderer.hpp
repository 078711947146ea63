#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/drawing/CameraView.hpp"
#include "platform/drawing/Painter.hpp"
#include "platform/drawing/Pixels.hpp"
#include "platform/drawing/Placement.hpp"
#include "platform/drawing/PlacementCache.hpp"
#include "platform/drawing/TextCache.hpp"

namespace engine {

class DrawList;
class Fonts;
class RenderTarget;
class Scene;
class Shape;

/// Draws a scene's frame into a window or a headless surface: the background colour, then what
/// every enabled camera sees (lowest depth first, each within its viewport), then the overlays.
class Renderer {
public:
    /// Draws into `target` with `fonts`; both must outlive the renderer.
    Renderer(RenderTarget& target, Fonts& fonts);

    /// The colour of the screen where no camera draws its own background.
    Color background = Color::fromBytes(24, 26, 34);

    /// Draws one frame of `scene`. It is seen once `present` is called.
    void draw(Scene& scene);
    /// Shows the drawn frame.
    void present();
    /// The frame drawn by the last `draw`, at the target's logical size. In a window, read it
    /// before `present`.
    Pixels readPixels() const;
    /// Writes the last drawn frame as a PNG at the target's logical size. Logs an error naming the
    /// path and returns false if it cannot.
    bool screenshot(const std::string& path) const;

    TextCache& textCache() { return text_; }
    /// How many shapes the last frame drew, counted once per camera.
    std::size_t shapesDrawn() const { return shapesDrawn_; }

private:
    struct PlacedShape {
        Shape* shape;
        Placement placement;
    };
    struct Item {
        std::size_t placed;  // in placed_
        int sortingOrder;
        float depth;
        std::uint64_t serial;
    };
    static constexpr std::size_t notPlaced = static_cast<std::size_t>(-1);

    void drawCameras(DrawList& list);
    void gatherVisibleShapes(const DrawList& list);

    RenderTarget& target_;
    TextCache text_;
    Painter painter_;
    PlacementCache placements_;
    std::vector<CameraView> views_;                 // of the enabled cameras, in drawing order
    std::vector<PlacedShape> placed_;               // the shapes some camera sees this frame
    std::vector<std::vector<Item>> itemsByCamera_;  // what each camera draws, kept from frame to frame
    std::size_t shapesDrawn_ = 0;
};

}  // namespace engine
