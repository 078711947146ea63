/*
 * Turns a placement into a matrix, and offers stateless helpers that step towards a point and
 * build a facing rotation.
 */
#include "platform/scene/Transform.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 Transform::matrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // Scale is multiplied in last, so it acts on a point first, before rotation and translation.
    return glm::scale(m, scale);
}

glm::vec3 moveTowards(const glm::vec3& from, const glm::vec3& to, float maxDistance) {
    const glm::vec3 delta = to - from;
    const float distance = glm::length(delta);
    // Returning `to` itself prevents overshoot; the zero test stops a negative maxDistance from
    // causing a division by zero.
    if (distance <= maxDistance || distance == 0.0f) return to;
    return from + delta / distance * maxDistance;
}

glm::quat lookRotation(const glm::vec3& direction, const glm::vec3& up) {
    const float length = glm::length(direction);
    if (length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = direction / length;
    glm::vec3 right = glm::cross(up, forward);
    if (glm::length(right) < 1e-6f) {
        // Looking straight up or down: any right axis perpendicular to forward will do.
        right = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), forward);
        // Reached when forward itself lies along z, which makes the fallback cross product vanish
        // too.
        if (glm::length(right) < 1e-6f) right = glm::vec3(1.0f, 0.0f, 0.0f);
    }
    right = glm::normalize(right);
    const glm::vec3 trueUp = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

}  // namespace engine
