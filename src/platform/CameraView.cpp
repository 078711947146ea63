#include "platform/CameraView.hpp"

#include <algorithm>

#include "platform/SceneObject.hpp"

namespace engine {

CameraView::CameraView(const glm::vec3& position, const glm::quat& rotation, float halfHeight, const Rect& viewport,
                       float nearClip, float farClip)
    : position_(position), rotation_(glm::normalize(rotation)), inverseRotation_(glm::inverse(rotation_)),
      viewport_(viewport), pixelsPerUnit_(viewport.height / (2.0f * std::max(halfHeight, 1e-6f))),
      nearClip_(nearClip), farClip_(farClip) {}

glm::vec3 CameraView::worldToScreen(const glm::vec3& world) const {
    const glm::vec3 view = toView(world);
    const glm::vec2 screen = viewport_.center() + glm::vec2(view.x, view.y) * pixelsPerUnit_;
    return {screen.x, screen.y, view.z};
}

Ray CameraView::screenToWorldRay(glm::vec2 screenPoint) const {
    const glm::vec2 offset = (screenPoint - viewport_.center()) / pixelsPerUnit_;
    return Ray{position_ + rotation_ * glm::vec3(offset.x, offset.y, 0.0f), rotation_ * glm::vec3(0.0f, 0.0f, 1.0f)};
}

Billboard CameraView::billboardOf(const SceneObject& object) const {
    const glm::vec3 screen = worldToScreen(object.position());
    const glm::quat rotation = inverseRotation_ * object.rotation();
    // The roll is read from the object's up axis as the camera sees it; seen from above (up along
    // the view axis), from its forward axis, so a figure in the boss room points where it faces.
    glm::vec3 axis = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    if (glm::length(glm::vec2(axis)) < 0.3f) axis = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec2 up = glm::length(glm::vec2(axis)) > 1e-6f ? glm::normalize(glm::vec2(axis)) : glm::vec2(0.0f, 1.0f);
    const glm::vec3 scale = object.lossyScale();
    Billboard billboard;
    billboard.center = {screen.x, screen.y};
    billboard.depth = screen.z;
    billboard.pixelsPerUnit = glm::vec2(scale.x, scale.y) * pixelsPerUnit_;
    billboard.cosine = up.y;   // the roll turns local up (0, 1) onto `up`
    billboard.sine = -up.x;
    return billboard;
}

bool CameraView::maySee(const glm::vec3& center, float radius) const {
    const glm::vec3 screen = worldToScreen(center);
    if (screen.z + radius < nearClip_ || screen.z - radius > farClip_) return false;
    const float r = radius * pixelsPerUnit_;
    return screen.x + r >= viewport_.x && screen.x - r <= viewport_.x + viewport_.width && screen.y + r >= viewport_.y &&
           screen.y - r <= viewport_.y + viewport_.height;
}

}  // namespace engine
