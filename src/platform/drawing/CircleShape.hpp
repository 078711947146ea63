#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/drawing/Shape.hpp"

namespace engine {

/// A disc centred on its object (a head, a coin), or only its ring when `filled` is off.
class CircleShape : public Shape {
public:
    float radius = 0.5f;  // local units
    bool filled = true;
    std::optional<Outline> outline;

    void draw(Painter& painter, const CameraView& view, const Placement& placement) override;
    float boundingRadius() const override { return radius; }

private:
    std::vector<glm::vec2> points_;
};

}  // namespace engine
