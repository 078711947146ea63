#pragma once
#include <string>

#include "platform/Shape.hpp"
#include "platform/TextAlignment.hpp"

namespace engine {

/// Text standing in the world at its object, facing the camera: a floor's name, a "Rank 2" plate,
/// the reward that rises from a zombie. Lines are split at '\n'.
class WorldText : public Shape {
public:
    std::string text;
    float height = 0.3f;  // of one line, in local units
    bool bold = false;
    HorizontalAlignment alignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

    void draw(Painter& painter, const CameraView& view, const Placement& placement) override;
    float boundingRadius() const override;
};

}  // namespace engine
