#pragma once
#include <glm/vec3.hpp>

namespace engine {

/// A half-line in world space: where it starts and the unit direction it goes.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    /// The point `distance` world units along the ray.
    glm::vec3 pointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
