// The running sum that the money and the experience add up in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ExactSum.hpp"

using game::ExactSum;

namespace {

// A reward of a tall floor: a float power of 1.8 is never a whole number.
constexpr float kReward = 161.99999237060547f;

}  // namespace

// The same kills paid beside a fortune and from nothing agree to the dollar: without the amounts
// rounded away, $ 1e15 (a double step of 1/8 there) would gain $ 1 more than the experience.
TEST(ExactSum, RewardsBesideAFortuneAddUpAsFromNothing) {
    ExactSum fortune(1e15);
    ExactSum fromNothing;
    for (int kill = 0; kill < 1000; ++kill) {
        fortune.Add(kReward);
        fromNothing.Add(kReward);
        ASSERT_EQ(fortune.Whole() - 1e15, fromNothing.Whole()) << "after kill " << kill + 1;
    }
    EXPECT_EQ(fromNothing.Whole(), std::trunc(1000.0 * static_cast<double>(kReward)));
}

TEST(ExactSum, WholeCutsTowardZeroAndSaturatesAtTheFloatRange) {
    struct Case {
        double start, added, whole;
    };
    constexpr double largest = std::numeric_limits<float>::max();
    for (const Case& c : {Case{0, 12.9, 12}, Case{0, -3.7, -3}, Case{0, -0.4, 0}, Case{1e15, -0.5, 1e15 - 1},
                          Case{largest, largest, largest}, Case{-largest, -largest, -largest},
                          Case{7, std::numeric_limits<double>::quiet_NaN(), 7},
                          Case{7, std::numeric_limits<double>::infinity(), largest}}) {
        ExactSum sum(c.start);
        sum.Add(c.added);
        EXPECT_EQ(sum.Whole(), c.whole) << c.start << " + " << c.added;
        EXPECT_FALSE(std::signbit(sum.Whole()) && sum.Whole() == 0.0) << "never -0";
    }
}
