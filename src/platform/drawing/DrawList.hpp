#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/drawing/RenderTarget.hpp"
#include "platform/scene/Scene.hpp"

namespace engine {

class Camera;
class Overlay;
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
    }

    void add(Camera& camera);
    void remove(Camera& camera);
    void add(Shape& shape);
    void remove(Shape& shape);
    void add(Overlay& overlay);
    void remove(Overlay& overlay);

    /// Enabled cameras, lowest depth first (drawn first); equal depths in the order they were enabled.
    const std::vector<Camera*>& cameras();
    /// Enabled shapes, in no particular order.
    const std::vector<Shape*>& shapes() const { return shapes_; }
    /// Enabled overlays, lowest sorting order first; equal orders in the order they were enabled.
    const std::vector<Overlay*>& overlays();

    glm::ivec2 screenSize() const { return screenSize_; }
    void setScreenSize(glm::ivec2 size) { screenSize_ = size; }

private:
    std::vector<Camera*> cameras_;
    std::vector<Shape*> shapes_;
    std::vector<Overlay*> overlays_;
    glm::ivec2 screenSize_ = layoutSize;
};

}  // namespace engine
