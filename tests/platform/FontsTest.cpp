/*
 * Checks that opening fonts from a folder without them throws an error with the full path, and
 * that measured widths follow weight, size and empty text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Fonts.hpp"
#include "support/DrawingFixture.hpp"

using engine::Fonts;

TEST(Fonts, AMissingFontFileIsAClearErrorNamingIt) {
    const std::string folder = (std::filesystem::temp_directory_path() / "deadrise-no-fonts-here").string();
    try {
        Fonts fonts(folder);
        FAIL() << "fonts opened from an empty folder";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(folder + "/DejaVuSans.ttf"), std::string::npos) << error.what();
    }
}

TEST(Fonts, BoldIsWiderAndBiggerSizesAreWider) {
    Fonts& fonts = drawing_test::sharedFonts();
    const int regular = fonts.measure("$ 999.9Qi", 30, false).x;
    EXPECT_GT(fonts.measure("$ 999.9Qi", 30, true).x, regular);
    // Twice the size should give about twice the width; 1.5 times leaves room for rounding.
    // Multiplying before dividing matters in integers, as 3 / 2 alone would be 1.
    EXPECT_GT(fonts.measure("$ 999.9Qi", 60, false).x, regular * 3 / 2);
    EXPECT_EQ(fonts.measure("", 30, false).x, 0);
}
