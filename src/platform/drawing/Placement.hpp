#pragma once
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Where a scene object stands in the world in one frame: all that drawing needs of it. The
/// renderer works it out once per shape and frame and hands it to the shape, so that no shape or
/// camera walks up the object's parents again.
struct Placement {
    glm::vec3 position{0.0f};                    // world units
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world rotation
    glm::vec3 scale{1.0f};                       // world scale, ignoring any skew from rotated parents

    /// The largest stretch along any axis, as a positive factor.
    float largestScale() const { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }
};

}  // namespace engine
