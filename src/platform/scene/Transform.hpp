#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Local placement of a scene object relative to its parent.
/// Axes: x right, y up, z forward (a yaw of zero faces +z).
struct Transform {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    /// The matrix that takes points of this space into the parent's space.
    glm::mat4 matrix() const;
};

/// The point reached by stepping from `from` toward `to` by at most `maxDistance`, never beyond `to`.
glm::vec3 moveTowards(const glm::vec3& from, const glm::vec3& to, float maxDistance);

/// The rotation whose forward axis (+z) points along `direction`, keeping `up` as near as possible.
/// A zero direction gives the identity.
glm::quat lookRotation(const glm::vec3& direction, const glm::vec3& up = {0.0f, 1.0f, 0.0f});

}  // namespace engine
