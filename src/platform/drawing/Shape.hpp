#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/base/Color.hpp"
#include "platform/drawing/Placement.hpp"
#include "platform/scene/Component.hpp"

namespace engine {

class CameraView;
class Painter;

/// Something drawn in the world by every enabled camera that can see it: a flat picture facing
/// the camera at its object's position, turned by the object's roll and stretched by its scale.
/// Where shapes overlap, the higher `sortingOrder` is drawn on top; with equal orders, the one
/// nearer the camera.
class Shape : public Component {
public:
    /// An edge drawn around a shape.
    struct Outline {
        Color color = Color::black();
        float width = 0.05f;  // local units
    };

    Color color = Color::white();
    int sortingOrder = 0;

    /// Draws the shape as `view` sees it, its object standing at `placement` (this frame's world
    /// placement, worked out once by the renderer for every camera).
    virtual void draw(Painter& painter, const CameraView& view, const Placement& placement) = 0;
    /// True when the shape may show through `view`, its object standing at `placement`; by
    /// default from `boundingRadius` around the object's position.
    virtual bool isVisibleIn(const CameraView& view, const Placement& placement) const;
    /// A radius in local units around the object's position that holds the whole shape.
    virtual float boundingRadius() const = 0;
    /// Shapes made later count higher: they are drawn over earlier ones where nothing else decides.
    std::uint64_t creationSerial() const { return creationSerial_; }

protected:
    /// Shapes that override these must call them: they put the shape on the scene's draw list.
    void onEnable() override;
    void onDisable() override;

private:
    friend class DrawList;
    static constexpr std::size_t notListed = std::numeric_limits<std::size_t>::max();
    std::size_t drawListSlot_ = notListed;
    std::uint64_t creationSerial_ = nextSerial();
    static std::uint64_t nextSerial();
};

}  // namespace engine
