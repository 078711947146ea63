#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/drawing/RenderTarget.hpp"
#include "platform/scene/Scene.hpp"

namespace engine {

class Camera;
class Overlay;
class ScreenLayer;
class Shape;

/// What a scene has to draw: its enabled cameras, shapes and overlays, kept up to date by the
/// components themselves as they are enabled and disabled. Also the size of the screen in pixels,
/// which the renderer sets each frame (`layoutSize` until then).
class DrawList : public SceneSystem {
public:
    explicit DrawList(Scene&) {
        cameras_.reserve(8);
        shapes_.reserve(1024);
        overlays_.reserve(8);
        layers_.reserve(8);
    }

    void add(Camera& camera);
    void remove(Camera& camera);
    void add(Shape& shape);
    void remove(Shape& shape);
    /// An overlay and the layer it draws on the screen: one object seen two ways (the drawing
    /// knows only layers, the overlay's own systems the overlays).
    void add(Overlay& overlay, ScreenLayer& layer);
    void remove(Overlay& overlay);

    /// Enabled cameras, lowest depth first (drawn first); equal depths in the order they were enabled.
    const std::vector<Camera*>& cameras();
    /// Enabled shapes, in no particular order.
    const std::vector<Shape*>& shapes() const { return shapes_; }
    /// Enabled overlays, lowest sorting order first; equal orders in the order they were enabled.
    const std::vector<Overlay*>& overlays();
    /// The same, as the layers they draw, in the same order.
    const std::vector<ScreenLayer*>& screenLayers();

    glm::ivec2 screenSize() const { return screenSize_; }
    void setScreenSize(glm::ivec2 size) { screenSize_ = size; }

private:
    std::vector<Camera*> cameras_;
    std::vector<Shape*> shapes_;
    void sortLayers();
    std::vector<Overlay*> overlays_;
    std::vector<ScreenLayer*> layers_;  // beside overlays_, entry for entry
    glm::ivec2 screenSize_ = layoutSize;
};

}  // namespace engine
