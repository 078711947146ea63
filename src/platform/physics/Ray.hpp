#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;

/// A half-line in world space. `direction` need not be of unit length; a zero direction hits nothing.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    /// The point `distance` world units along the ray (in units of `direction`'s length).
    glm::vec3 pointAt(float distance) const { return origin + direction * distance; }
};

/// Where a ray first meets a volume.
struct RaycastHit {
    /// The volume that was hit; valid until its object is destroyed.
    Collider* collider = nullptr;
    /// The first point of the volume along the ray, in world space.
    glm::vec3 point{0.0f};
    /// World units from the ray's origin to `point` (0 when the ray starts inside the volume).
    float distance = 0.0f;
};

}  // namespace engine
