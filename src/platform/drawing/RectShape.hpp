#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/drawing/Shape.hpp"

namespace engine {

/// A rectangle centred on its object: a wall, a floor slab, a cop's body.
class RectShape : public Shape {
public:
    glm::vec2 size{1.0f, 1.0f};  // local units
    float cornerRadius = 0.0f;   // local units; 0 for square corners
    std::optional<Outline> outline;

    void draw(Painter& painter, const CameraView& view, const Placement& placement) override;
    float boundingRadius() const override;

private:
    std::vector<glm::vec2> corners_;
};

}  // namespace engine
