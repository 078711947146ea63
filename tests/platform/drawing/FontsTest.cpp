/*
 * Measures text and asks for sizes without drawing anything, to pin down how fonts are opened,
 * kept open and rounded to a few sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/drawing/Fonts.hpp"
#include "support/DrawingFixture.hpp"
#include "support/TempDir.hpp"

using engine::Fonts;

TEST(Fonts, AMissingFontFileIsAClearErrorNamingIt) {
    const test::TempDir empty;
    const std::string folder = empty.path().string();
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
    // Widths are whole pixels and need not double exactly with the size, so half as wide again is
    // enough.
    EXPECT_GT(fonts.measure("$ 999.9Qi", 60, false).x, regular * 3 / 2);
    EXPECT_EQ(fonts.measure("", 30, false).x, 0);
}

TEST(Fonts, OnlyAFewFacesStayOpenWhateverTheSizesAskedFor) {
    Fonts fonts;
    const int width = fonts.measure("Rank 12", 30, false).x;
    // Each step asks for another size and switches weight. Size 30 comes up in bold here, so the
    // regular face measured first is not asked for again until the last check.
    for (int size = Fonts::smallestSize; size <= Fonts::largestSize; ++size) {
        fonts.measure("Rank 12", size, size % 2 == 0);
        ASSERT_LE(fonts.openFaceCount(), Fonts::maxOpenFaces) << size;
    }
    EXPECT_EQ(fonts.measure("Rank 12", 30, false).x, width) << "a face closed to make room opens again the same";
}

TEST(Fonts, SteppedSizesAreAFewFixedOnesAtOrAboveTheWantedSize) {
    int steps = 0, previous = 0;
    for (float wanted = 1.0f; wanted <= 400.0f; wanted += 0.25f) {
        const int size = Fonts::steppedSize(wanted);
        ASSERT_GE(static_cast<float>(size), wanted);
        // The size may exceed the wish by 15 percent or one pixel, whichever is more: up to 5 for
        // 4, up to 115 for 100.
        ASSERT_LE(static_cast<float>(size), std::max(wanted * 1.15f, wanted + 1.0f)) << wanted;
        // Counts changes, so a size that went back and forth would count again.
        if (size != previous) ++steps;
        previous = size;
    }
    EXPECT_LT(steps, 50) << "a few dozen sizes from 1 to 400 pixels";
    EXPECT_EQ(Fonts::steppedSize(1000.0f), Fonts::largestSize);
    EXPECT_EQ(Fonts::steppedSize(0.0f), Fonts::smallestSize);
}
