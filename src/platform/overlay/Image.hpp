#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/overlay/Graphic.hpp"

namespace engine {

/// A filled rectangle, optionally rounded and outlined, that can show only part of itself:
/// an experience bar fills from the left, a bonus timer from the bottom.
class Image : public Graphic {
public:
    enum class FillMethod {
        None,        // always whole
        Horizontal,  // the left `fillAmount` of the width
        Vertical,    // the bottom `fillAmount` of the height
    };
    struct Outline {
        Color color = Color::black();
        float width = 2.0f;  // pixels
    };

    FillMethod fillMethod = FillMethod::None;
    /// The shown part, from 0 (nothing) to 1 (whole); values outside are clamped.
    float fillAmount = 1.0f;
    float cornerRadius = 0.0f;  // pixels
    std::optional<Outline> outline;

    void draw(Painter& painter, const Widget::Layout& layout, Color tint) override;

    /// The part of `rect` that the fill shows.
    Rect filledPart(const Rect& rect) const;

private:
    std::vector<glm::vec2> corners_;
};

}  // namespace engine
