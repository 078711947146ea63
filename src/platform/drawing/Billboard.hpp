#pragma once
#include <cmath>

#include <glm/vec2.hpp>

namespace engine {

/// Where a camera shows one object: a flat picture facing the camera at the object's projected
/// position, turned by the object's roll about the view axis and stretched by its scale.
/// Local points of a shape (object units, x right, y up) map to screen pixels through it.
struct Billboard {
    glm::vec2 center{0.0f};         // screen pixels
    glm::vec2 pixelsPerUnit{1.0f};  // local unit to pixels along the shape's own x and y
    float cosine = 1.0f;            // of the roll
    float sine = 0.0f;
    float depth = 0.0f;  // distance in front of the camera, world units

    /// The screen pixel of the local point `p`.
    glm::vec2 apply(glm::vec2 p) const {
        const glm::vec2 s = p * pixelsPerUnit;
        return center + glm::vec2(s.x * cosine - s.y * sine, s.x * sine + s.y * cosine);
    }
    /// The roll in degrees, counter-clockwise on the screen.
    float degrees() const { return std::atan2(sine, cosine) * 57.29577951f; }
    float largestScale() const { return std::max(std::abs(pixelsPerUnit.x), std::abs(pixelsPerUnit.y)); }
};

}  // namespace engine
