/*
 * Checks how a label's text is fitted into its box and drawn there. Some tests ask fit directly
 * for the chosen size and lines; others draw a frame and measure the pixels that changed. The
 * fixture's label has a box of 160 x 44 and may shrink from size 40 to 12 unless a test sets other
 * limits. The last test counts renderings to show when an earlier one is used again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/overlay/Text.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;

namespace {

const Rect box{100, 400, 160, 44};

class TextTest : public drawing_test::DrawingTest {
protected:
    TextTest() {
        label.color = Color::white();
        label.fontSize = 40;
        label.minFontSize = 12;
    }

    // The smallest rectangle around every pixel the frame changed.
    static Rect litArea(const Pixels& shot) {
        // The corners start inverted, so the first lit pixel sets both, and a frame with nothing
        // drawn leaves high at -1.
        glm::ivec2 low{shot.width(), shot.height()}, high{-1, -1};
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.at(x, y) != background) {
                    // Rows of the shot run down from the top while screen points run up from the
                    // bottom, so y is turned over: in a shot 960 rows high, row 0 becomes y = 959.
                    low = glm::min(low, glm::ivec2(x, shot.height() - 1 - y));
                    high = glm::max(high, glm::ivec2(x, shot.height() - 1 - y));
                }
        if (high.x < 0) return {};
        // Both corners are lit pixels themselves, hence the + 1: a single lit pixel gives 1 x 1,
        // not an empty area.
        return Rect{float(low.x), float(low.y), float(high.x - low.x + 1), float(high.y - low.y + 1)};
    }
    static bool inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }

    Fonts& fonts = drawing_test::sharedFonts();
    Text& label = element(overlayRoot(), "money", box).addComponent<Text>();
};

}  // namespace

TEST_F(TextTest, TextNeverSpillsOutOfItsBox) {
    const std::string texts[] = {
        "$ 999.9Qi",
        "$ 2.1B",
        "LVL 999999",
        "Your reward is \n999.9Qi $",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        "Supercalifragilisticexpialidocious zombies everywhere",
        "a\nb\nc\nd\ne",
        "Überfällig – ÄÖÜ",
    };
    struct Sizes {
        int fontSize, minFontSize, drawnMin, drawnMax;
    };
    const Sizes sizes[] = {
        {40, 12, 12, 40},
        {20, 20, 20, 20},  // no room to shrink: cut short at its one size
        {16, 30, 16, 16},  // a smallest size above the size: the size wins
    };
    for (const Sizes& size : sizes) {
        label.fontSize = size.fontSize;
        label.minFontSize = size.minFontSize;
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::to_string(size.fontSize) + "/" + std::to_string(size.minFontSize) + ": " + text);
            label.text = text;
            // What fit reports and what is drawn are checked apart, since a block of the right
            // size could still be drawn in the wrong place.
            const Text::Fit& fit = label.fit(fonts, box.size());
            EXPECT_LE(fit.fontSize, size.drawnMax);
            EXPECT_GE(fit.fontSize, size.drawnMin);
            EXPECT_LE(float(fit.blockSize.x), box.width);
            EXPECT_LE(float(fit.blockSize.y), box.height);
            const Rect lit = litArea(frame());
            EXPECT_GT(lit.width, 0.0f) << "something is shown";
            EXPECT_TRUE(inside(lit, box))
                << "lit " << lit.x << ", " << lit.y << ", " << lit.width << " x " << lit.height;
        }
    }
}

TEST_F(TextTest, TheWidestMoneyShrinksButStaysWhole) {
    label.text = "$ 999.9Qi";
    const Text::Fit& fit = label.fit(fonts, box.size());
    EXPECT_LT(fit.fontSize, 40);
    EXPECT_FALSE(fit.shortened);
    EXPECT_EQ(fit.lines, std::vector<std::string>{"$ 999.9Qi"});
    // The line must stay wider than 136 of the 160 available, so a size picked far too small fails
    // although it fits.
    EXPECT_GT(float(fit.blockSize.x), box.width * 0.85f) << "shrunk no more than needed";
}

TEST_F(TextTest, ATextThatFitsKeepsItsSize) {
    label.text = "$ 15";
    EXPECT_EQ(label.fit(fonts, {160, 60}).fontSize, 40);
    // Only the box height differs from the call above, so the smaller size can come from nothing
    // else.
    EXPECT_LT(label.fit(fonts, {160, 30}).fontSize, 40) << "a line must fit the height too";
}

TEST_F(TextTest, TooLongEvenAtTheSmallestSizeIsCutWithAnEllipsis) {
    label.text = "Supercalifragilisticexpialidocious";
    const Text::Fit& fit = label.fit(fonts, box.size());
    EXPECT_EQ(fit.fontSize, 12);
    EXPECT_TRUE(fit.shortened);
    ASSERT_EQ(fit.lines.size(), 1u);
    // These are the UTF-8 bytes of the single ellipsis character; three full stops would not
    // match.
    EXPECT_TRUE(fit.lines[0].ends_with("\xE2\x80\xA6"));
    EXPECT_EQ(fit.lines[0].rfind("Supercali", 0), 0u) << "keeps the start";

    label.text = "1\n2\n3\n4\n5\n6";  // six lines of 12 pixels cannot stand in 44
    const Text::Fit& tall = label.fit(fonts, box.size());
    EXPECT_TRUE(tall.shortened);
    EXPECT_LT(tall.lines.size(), 6u);
    EXPECT_LE(float(tall.blockSize.y), box.height);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheBox) {
    label.text = "$ 1";
    label.alignment = HorizontalAlignment::Left;
    label.verticalAlignment = VerticalAlignment::Top;
    Rect lit = litArea(frame());
    // The limits leave room for the blank space a font keeps around its glyphs, so the lit pixels
    // need not touch the box's edge.
    EXPECT_LT(lit.x - box.x, 6.0f);
    EXPECT_LT(box.y + box.height - (lit.y + lit.height), 12.0f);

    label.alignment = HorizontalAlignment::Right;
    label.verticalAlignment = VerticalAlignment::Bottom;
    lit = litArea(frame());
    EXPECT_LT(box.x + box.width - (lit.x + lit.width), 6.0f);
    EXPECT_LT(lit.y - box.y, 12.0f);
}

TEST_F(TextTest, AnUnchangedLabelIsNotRenderedAgain) {
    label.text = "$ 1.5K";
    frame();
    // Counted after a first frame, so the rendering that the new text itself needs is already in
    // the number.
    const auto rendered = renderer.textCache().renderCount();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(renderer.textCache().renderCount(), rendered);
    label.color = Color::red();  // a recoloured text keeps its rendering too
    frame();
    EXPECT_EQ(renderer.textCache().renderCount(), rendered);
    label.text = "$ 1.6K";
    frame();
    EXPECT_EQ(renderer.textCache().renderCount(), rendered + 1);
}
