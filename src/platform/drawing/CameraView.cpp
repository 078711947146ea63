#include "platform/drawing/CameraView.hpp"

#include <algorithm>

namespace engine {

CameraView::CameraView(const glm::vec3& position, const glm::quat& rotation, float halfHeight, const Rect& viewport,
                       float nearClip, float farClip)
    : position_(position),
      rotation_(glm::normalize(rotation)),
      inverseRotation_(glm::inverse(rotation_)),
      viewport_(viewport),
      pixelsPerUnit_(viewport.height / (2.0f * std::max(halfHeight, 1e-6f))),
      nearClip_(nearClip),
      farClip_(farClip) {}

Ray CameraView::screenToWorldRay(glm::vec2 screenPoint) const {
    const glm::vec2 offset = (screenPoint - viewport_.center()) / pixelsPerUnit_;
    return Ray{position_ + rotation_ * glm::vec3(offset.x, offset.y, 0.0f), rotation_ * glm::vec3(0.0f, 0.0f, 1.0f)};
}

Billboard CameraView::billboardOf(const Placement& placement) const {
    const glm::vec3 screen = worldToScreen(placement.position);
    const glm::quat rotation = inverseRotation_ * placement.rotation;
    // The roll is read from the object's up axis as the camera sees it; seen from above (up along
    // the view axis), from its forward axis, so a figure in the boss room points where it faces.
    glm::vec3 axis = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    if (glm::length(glm::vec2(axis)) < 0.3f) axis = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec2 up = glm::length(glm::vec2(axis)) > 1e-6f ? glm::normalize(glm::vec2(axis)) : glm::vec2(0.0f, 1.0f);
    const glm::vec3 scale = placement.scale;
    Billboard billboard;
    billboard.center = {screen.x, screen.y};
    billboard.depth = screen.z;
    billboard.pixelsPerUnit = glm::vec2(scale.x, scale.y) * pixelsPerUnit_;
    billboard.cosine = up.y;  // the roll turns local up (0, 1) onto `up`
    billboard.sine = -up.x;
    return billboard;
}

}  // namespace engine
