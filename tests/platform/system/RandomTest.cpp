/*
 * Checks the bounds of random draws and that equal seeds repeat them. The seeds are fixed, so a
 * failure can be repeated by running the test again.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/base/Random.hpp"

using engine::Random;

TEST(Random, IntegerRangeExcludesItsUpperEnd) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.range(0, 3));
    // Comparing whole sets demands both that 3 is never drawn and that 0, 1 and 2 all turn up.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(random.range(5, 5), 5) << "an empty range gives its lower end";
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        const float f = random.range(-1.5f, 2.0f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.0f);
        const float u = random.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        const glm::vec2 p = random.insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-6f);
    }
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random a(123), b(123);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(a.range(0, 500), b.range(0, 500));
}

TEST(Random, SkippedFloatsAreTheDrawsThatWouldHaveBeenMade) {
    engine::Random drawn(5);
    engine::Random skipped(5);
    for (int i = 0; i < 7; ++i) (void)drawn.range(0.0f, 3.0f);
    skipped.skipFloats(7);
    // Equal next values show that both generators stand at the same place, one having drawn seven
    // floats and the other having skipped them.
    EXPECT_EQ(skipped.value(), drawn.value());
}
