/*
 * Checks how Utils turns amounts into short texts, reads such texts back, and draws a value from a
 * map. Formatting is tested from tables of number and expected text, first for the float and
 * double overloads together, then for sizes, limits and notations that need one of them. The texts
 * cut digits and never round up, so the reading test expects the shown amount, not the one that
 * was formatted. The tests share no state; those that draw create their own generator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/Utils.hpp"
#include "support/CaseName.hpp"

using game::Utils;

struct NumberText {
    const char* name;
    double number;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NumberText. Without it a failed case would be printed as raw bytes.
void PrintTo(const NumberText& c, std::ostream* out) {
    *out << c.name << ": " << test::exactText(c.number) << " shows \"" << c.text << '"';
}

class UtilsNumberText : public testing::TestWithParam<NumberText> {};

// Amounts a float holds exactly, so that both overloads must give the same text.
TEST_P(UtilsNumberText, GivesTheShortForm) {
    // 0.99, 7.9 and -999.9 change slightly as floats, but their fraction is cut off, so both
    // overloads still agree.
    const auto [name, number, text] = GetParam();
    EXPECT_EQ(Utils::StringFromNumber(static_cast<float>(number)), text) << "float " << number;
    EXPECT_EQ(Utils::StringFromNumber(number), text) << "double " << number;
}

// Suffixes start at 1000 and only for positive amounts: -5000 stays whole. 2147483648 is one more
// than a 32-bit int holds, so a cast to int on the way would break that row.
INSTANTIATE_TEST_SUITE_P(
    Utils, UtilsNumberText,
    testing::Values(NumberText{"BelowAThousand", 999, "999"}, NumberText{"AThousand", 1000, "1.0K"},
                    NumberText{"TenthsCutNotRounded", 1999, "1.9K"}, NumberText{"TensOfThousands", 12345, "12.3K"},
                    NumberText{"JustBelowAMillion", 999999, "999.9K"}, NumberText{"AMillion", 1000000, "1.0M"},
                    NumberText{"TensOfMillions", 25550000, "25.5M"}, NumberText{"ABillion", 1000000000, "1.0B"},
                    NumberText{"FractionBelowOne", 0.99, "0"}, NumberText{"SmallNegative", -0.5, "0"},
                    NumberText{"NegativeThousands", -5000, "-5000"}, NumberText{"BeyondTheIntRange", 3e9, "3.0B"},
                    NumberText{"Zero", 0, "0"}, NumberText{"FractionCut", 7.9, "7"},
                    NumberText{"NegativeFractionCut", -999.9, "-999"},
                    NumberText{"JustPastTheIntRange", 2147483648.0, "2.1B"},
                    NumberText{"NegativeBeyondTheIntRange", -3e9, "-3000000000"},
                    NumberText{"TwoToTheFortieth", 1099511627776.0, "1.0T"}),
    test::CaseName{});

// Dc is the last suffix, so larger amounts grow in front of it: 1.23456e36 is 1234.56 times 10^33
// and shows 1234.5Dc.
TEST(Utils, LargeAmountsGoOnWithFurtherSuffixes) {
    // The second digit is not 0 or 9 so that the nearest double cannot change the shown digit.
    const std::pair<double, const char*> cases[] = {
        {1.25e12, "1.2T"},      {2.55e15, "2.5Qa"},       {3.35e18, "3.3Qi"},    {4.45e21, "4.4Sx"},
        {5.55e24, "5.5Sp"},     {6.65e27, "6.6Oc"},       {7.75e30, "7.7No"},    {8.85e33, "8.8Dc"},
        {123.45e33, "123.4Dc"}, {1.23456e36, "1234.5Dc"}, {999.95e12, "999.9T"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::StringFromNumber(number), text) << number;
}

TEST(Utils, EveryFloatHasAShortText) {
    // The largest float is about 3.4028235e38, or 340282.35 times 10^33, cut to one decimal.
    // Infinity must give the same text.
    EXPECT_EQ(Utils::StringFromNumber(std::numeric_limits<float>::max()), "340282.3Dc");
    EXPECT_EQ(Utils::StringFromNumber(std::numeric_limits<float>::infinity()), "340282.3Dc");
    EXPECT_EQ(Utils::StringFromNumber(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(Utils::StringFromNumber(1e33f), "999.9No") << "1e33f is a little below 10^33";
}

TEST(Utils, ScientificNotationKeepsThreeDigitsCutNotRounded) {
    // Below 1000 the text stays plain. 999999 is 9.99999e5 and must show 9.99e5, where rounding
    // would carry into the next power of ten.
    const std::pair<double, const char*> cases[] = {
        {999, "999"},           {1000, "1.00e3"}, {1500, "1.50e3"}, {1999, "1.99e3"}, {999999, "9.99e5"},
        {1234567890, "1.23e9"}, {7.9, "7"},       {-5000, "-5000"}, {-0.5, "0"},      {3.005e33, "3.00e33"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(Utils::StringFromNumber(number, game::NumberNotation::Scientific), text) << number;
        // Pins Short as the notation used when none is given.
        EXPECT_EQ(Utils::StringFromNumber(number, game::NumberNotation::Short), Utils::StringFromNumber(number));
    }
    // Infinity shows as the largest value of its own type, so a float must not be widened to
    // double before that check.
    EXPECT_EQ(Utils::StringFromNumber(std::numeric_limits<float>::infinity(), game::NumberNotation::Scientific),
              "3.40e38");
    EXPECT_EQ(Utils::StringFromNumber(std::numeric_limits<double>::infinity(), game::NumberNotation::Scientific),
              "1.79e308");
    EXPECT_EQ(Utils::StringFromNumber(std::numeric_limits<double>::quiet_NaN(), game::NumberNotation::Scientific), "0");
}

TEST(Utils, RandomValuesOfOneEntryIsThatValue) {
    engine::Random random(1);
    EXPECT_EQ(Utils::RandomValues(random, std::map<int, std::string>{{4, "only"}}), "only");
    EXPECT_EQ(Utils::RandomValues(random, std::unordered_map<std::string, float>{{"a", 2.5f}}), 2.5f);
}

TEST(Utils, RandomValuesReachesEveryValue) {
    engine::Random random(1);
    const std::map<char, int> dict{{'a', 1}, {'b', 2}, {'c', 3}};
    std::set<int> seen;
    // With even draws, the chance that 300 of them miss one of three values is negligible.
    for (int i = 0; i < 300; ++i) seen.insert(Utils::RandomValues(random, dict));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_THROW(Utils::RandomValues(random, std::map<int, int>{}), std::out_of_range);
}

// The simulator's player reads the money and the prices off the screen: every text the game
// writes reads back as the amount it shows.
TEST(Utils, ANumberTextReadsBackAsTheAmountItShows) {
    const std::pair<const char*, double> cases[] = {
        {"999", 999},      {"1.9K", 1900},          {"$ 25.5M", 25.5e6}, {"1.50e3 $", 1500},
        {"2.5Qa", 2.5e15}, {"1234.5Dc", 1234.5e33}, {"-5000", -5000},    {"Rank 7", 7},
    };
    for (const auto& [text, amount] : cases) {
        const auto read = Utils::NumberFromString(text);
        ASSERT_TRUE(read.has_value()) << text;
        // The tolerance grows with the amount, since neighbouring doubles near 10^36 lie far more
        // than 1 apart.
        EXPECT_NEAR(*read, amount, std::abs(amount) * 1e-9) << text;
    }
    // A text without a number gives no value, which keeps it distinct from a shown 0.
    EXPECT_FALSE(Utils::NumberFromString("Ready!").has_value());
    EXPECT_FALSE(Utils::NumberFromString("").has_value());
}
