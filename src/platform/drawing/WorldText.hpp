#pragma once
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/drawing/Billboard.hpp"
#include "platform/drawing/Shape.hpp"
#include "platform/drawing/TextAlignment.hpp"

namespace engine {

/// Text standing in the world at its object, facing the camera: a floor's name, a "Rank 2" plate,
/// the reward that rises from a zombie. Lines are split at '\n'.
class WorldText : public Shape {
public:
    /// A copy of the text drawn just behind it, shifted by `offset` local units: it keeps a
    /// light text readable over a light wall and always says what the text says.
    struct Shadow {
        Color color = Color::black();
        glm::vec2 offset{0.03f, -0.03f};
    };

    std::string text;
    float height = 0.3f;  // of one line, in local units
    bool bold = false;
    HorizontalAlignment alignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    std::optional<Shadow> shadow;

    void draw(Painter& painter, const CameraView& view, const Placement& placement) override;
    float boundingRadius() const override;

private:
    void drawLines(Painter& painter, const Billboard& billboard, Color inColor) const;
};

}  // namespace engine
