#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/drawing/Shape.hpp"

namespace engine {

/// A line through points in local units around its object (a railing, a laser sight).
class LineShape : public Shape {
public:
    std::vector<glm::vec2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};  // local units
    float width = 0.05f;                                         // local units
    bool closed = false;                                         // joins the last point to the first

    /// Makes it one straight line from `from` to `to` (local units).
    void setLine(glm::vec2 from, glm::vec2 to) { points = {from, to}; }

    void draw(Painter& painter, const CameraView& view, const Placement& placement) override;
    float boundingRadius() const override;

private:
    std::vector<glm::vec2> screenPoints_;
};

}  // namespace engine
