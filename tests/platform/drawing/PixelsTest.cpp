#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/drawing/Pixels.hpp"

namespace {

// Pixels are read-only to the game; a test writes them directly (the object is not const).
std::vector<std::uint8_t>& writable(engine::Pixels& pixels) {
    return const_cast<std::vector<std::uint8_t>&>(pixels.bytes());
}

engine::Pixels filled(int width, int height, engine::Color color) {
    engine::Pixels pixels(width, height);
    auto& bytes = writable(pixels);
    const auto b = color.toBytes();
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c) bytes[i + c] = b[c];
    return pixels;
}

TEST(Pixels, DownsamplingAveragesEachSquareByOpacity) {
    // One opaque red pixel of four: a quarter opaque, and red, not a darkened red.
    engine::Pixels square(2, 2);
    writable(square)[0] = 255;
    writable(square)[3] = 255;
    const engine::Pixels small = square.downsampled(2);
    ASSERT_EQ(small.width(), 1);
    EXPECT_EQ(small.bytes(), (std::vector<std::uint8_t>{255, 0, 0, 64}));

    const engine::Pixels grey = filled(9, 7, engine::Color::fromBytes(10, 20, 30)).downsampled(4);
    EXPECT_EQ(grey.width(), 2) << "the column left over is dropped";
    EXPECT_EQ(grey.height(), 1);
    EXPECT_EQ(grey.at(1, 0).toBytes(), (std::array<std::uint8_t, 4>{10, 20, 30, 255}));
    EXPECT_EQ(filled(3, 3, engine::Color::red()).downsampled(1).width(), 3);
}

}  // namespace
