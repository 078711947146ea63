/*
 * Asks a small cache for one recurring line and a stream of new ones, and checks through its size
 * and render count which lines it lets go.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/TextCache.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;

TEST(TextCache, StaysWithinItsCapacityButKeepsWhatTheFrameUses) {
    HeadlessSurface surface;
    TextCache cache(surface.sdlRenderer(), drawing_test::sharedFonts(), 8);
    for (int frame = 0; frame < 20; ++frame) {
        cache.beginFrame();
        ASSERT_NE(cache.line("$ 1.5K", 24, false), nullptr);  // the money label, every frame
        // The number never repeats, so 20 frames ask for 60 different lines and old ones must be
        // evicted.
        for (int i = 0; i < 3; ++i) cache.line("+$ " + std::to_string(frame * 3 + i), 24, false);  // rising rewards
        EXPECT_LE(cache.size(), 8u + 4u) << "never more than the capacity and one frame's new lines";
    }
    // If the money label had been evicted, asking for it again would raise this count.
    const auto rendered = cache.renderCount();
    cache.beginFrame();
    cache.line("$ 1.5K", 24, false);
    EXPECT_EQ(cache.renderCount(), rendered) << "the line used every frame was never evicted";
    EXPECT_EQ(cache.line("", 24, false), nullptr);
}
