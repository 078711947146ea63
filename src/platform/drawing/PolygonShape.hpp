#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/drawing/Shape.hpp"

namespace engine {

/// A filled convex polygon (a triangle, an arrow head) from corners in local units around its object.
class PolygonShape : public Shape {
public:
    std::vector<glm::vec2> points;  // local units, in order around the shape
    std::optional<Outline> outline;

    void draw(Painter& painter, const CameraView& view, const Placement& placement) override;
    float boundingRadius() const override;

private:
    std::vector<glm::vec2> screenPoints_;
};

}  // namespace engine
