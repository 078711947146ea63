#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/TextAlignment.hpp"
#include "platform/overlay/Graphic.hpp"

namespace engine {

class Fonts;

/// A text label of the overlay; lines are split at '\n'. The text never spills out of its
/// rectangle: when it is too wide or too tall at `fontSize` it is drawn smaller, down to
/// `minFontSize`, and a line still too wide there is cut short with an ellipsis. Labels do not
/// take presses unless `raycastTarget` is set.
class Text : public Graphic {
public:
    /// How a text fits its box: the size it is drawn at and the lines shown.
    struct Fit {
        int fontSize = 0;
        std::vector<std::string> lines;
        std::vector<int> lineWidths;  // pixels
        int lineHeight = 0;           // pixels
        int lineSkip = 0;             // pixels from one line to the next
        glm::ivec2 blockSize{0};      // pixels, of all shown lines together
        bool shortened = false;       // lines were cut or dropped
    };

    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 28;     // pixels
    int minFontSize = 10;  // pixels
    bool bold = false;
    HorizontalAlignment alignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

    /// How the current text fits a box of `box` pixels. Kept until the text, the sizes or the box change.
    const Fit& fit(Fonts& fonts, glm::vec2 box);

    void draw(Painter& painter, const Widget::Layout& layout, Color tint) override;

private:
    struct FitKey {
        std::string text;
        int fontSize = -1;
        int minFontSize = -1;
        bool bold = false;
        glm::vec2 box{-1.0f};
    };

    void refit(Fonts& fonts, glm::vec2 box);
    bool fitsAt(Fonts& fonts, int size, glm::vec2 box);
    std::string shortened(Fonts& fonts, std::string_view line, int size, float width) const;

    FitKey fitKey_;
    Fit fit_;
};

}  // namespace engine
