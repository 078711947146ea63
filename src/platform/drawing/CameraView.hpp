#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/Rect.hpp"
#include "platform/drawing/Billboard.hpp"
#include "platform/drawing/Placement.hpp"
#include "platform/physics/Ray.hpp"

namespace engine {

/// A camera's projection for one frame: orthographic, x right and y up on the screen, looking
/// along the camera's forward axis. Screen points are pixels from the bottom-left corner.
class CameraView {
public:
    /// `viewport` in screen pixels; `halfHeight` world units from the viewport's centre to its top.
    CameraView(const glm::vec3& position, const glm::quat& rotation, float halfHeight, const Rect& viewport,
               float nearClip, float farClip);

    /// The point in the camera's own axes: x right, y up, z the distance in front.
    glm::vec3 toView(const glm::vec3& world) const { return inverseRotation_ * (world - position_); }
    /// The screen pixel of a world point (x, y) and its distance in front of the camera (z).
    glm::vec3 worldToScreen(const glm::vec3& world) const {
        const glm::vec3 view = toView(world);
        const glm::vec2 screen = viewport_.center() + glm::vec2(view.x, view.y) * pixelsPerUnit_;
        return {screen.x, screen.y, view.z};
    }
    /// The ray through a screen pixel: it starts on the camera's plane and runs along its forward axis.
    Ray screenToWorldRay(glm::vec2 screenPoint) const;
    /// How an object standing at `placement` appears: its projected position, its roll about the
    /// view axis and its scale.
    Billboard billboardOf(const Placement& placement) const;
    /// True when a sphere of `radius` world units around `center` may show in the viewport.
    /// Asked of every shape each frame, most of which are out of sight: kept inline.
    bool maySee(const glm::vec3& center, float radius) const {
        const glm::vec3 screen = worldToScreen(center);
        if (screen.z + radius < nearClip_ || screen.z - radius > farClip_) return false;
        const float r = radius * pixelsPerUnit_;
        return screen.x + r >= viewport_.x && screen.x - r <= viewport_.x + viewport_.width &&
               screen.y + r >= viewport_.y && screen.y - r <= viewport_.y + viewport_.height;
    }

    const Rect& viewport() const { return viewport_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    glm::vec3 position_;
    glm::quat rotation_;
    glm::quat inverseRotation_;
    Rect viewport_;
    float pixelsPerUnit_;
    float nearClip_;
    float farClip_;
};

}  // namespace engine
