// The game's icon, drawn in code and written as PNG files by the build.
#include <gtest/gtest.h>

#include <filesystem>

#include "figures/GameIcon.hpp"
#include "platform/drawing/Pixels.hpp"
#include "support/DrawingFixture.hpp"

namespace {

TEST(GameIcon, IsARoundedTileOnTransparencyWithTheLitWindowAndTheHand) {
    const engine::Pixels icon = game::GameIcon::draw(32, drawing_test::sharedFonts());
    ASSERT_EQ(icon.width(), 32);
    ASSERT_EQ(icon.height(), 32);
    EXPECT_LT(icon.at(0, 0).a, 0.1f) << "the corners are rounded off";
    EXPECT_LT(icon.at(31, 31).a, 0.1f);
    EXPECT_GT(icon.at(16, 1).a, 0.9f) << "the tile's edge";
    const engine::Color litWindow = icon.at(9, 9);  // the top left window, at -2.1, 1.75 of the -5..5 tile
    EXPECT_GT(litWindow.r, 0.8f);
    EXPECT_GT(litWindow.g, 0.6f);
    EXPECT_LT(litWindow.b, 0.5f);
    const engine::Color palm = icon.at(24, 18);  // the hand's palm, at 2.45, -0.75
    EXPECT_GT(palm.g, palm.r);
    EXPECT_GT(palm.g, palm.b);
}

TEST(GameIcon, TheBuildWritesItAt256And48And32Pixels) {
    const std::filesystem::path build = std::filesystem::path(DEADRISE_EXE).parent_path();
    for (const auto& [file, size] :
         {std::pair{"deadrise.png", 256}, {"deadrise-48.png", 48}, {"deadrise-32.png", 32}}) {
        SCOPED_TRACE(file);
        const auto png = engine::Pixels::loadPng((build / file).string());
        ASSERT_TRUE(png);
        EXPECT_EQ(png->width(), size);
        EXPECT_EQ(png->height(), size);
    }
}

}  // namespace
