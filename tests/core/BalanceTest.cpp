#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/Balance.hpp"
#include "core/Settings.hpp"
#include "support/ShippedAssets.hpp"

namespace balance = game::balance;

namespace {

// The figures below are worked out by hand from the shipped assets/Settings.json:
//   reward 50 x 1.8^floor x 1.05^rank, damage 100 x 1.9^floor x 1.08^rank,
//   zombie health 100 x 1.9^floor x 1.07^rank, shot interval 0.4 x 1.0^floor x 0.99^rank,
//   upgrade price 3000 x 1.8^floor x 1.12^rank, floor price 11000 x 1.8^floor,
//   experience 49000 x 1.1407^level, level-up reward 815 x 1.1407^level, one starting floor.
// Retuning the asset moves them, and that is the point: they are the balance the player gets.
class BalanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shipped = game::Settings::Load(testing_support::shippedFolder()); }
    static void TearDownTestSuite() { shipped.reset(); }
    static const game::Settings& S() { return *shipped; }

    static inline std::shared_ptr<const game::Settings> shipped;
};

// A float product of many factors drifts a few parts in a million from the exact decimal.
void ExpectClose(float actual, double expected) { EXPECT_NEAR(actual, expected, expected * 2e-5); }

TEST_F(BalanceTest, AFloorStartsWithItsValuesGrownByItsHeight) {
    struct Case {
        int floor;
        double reward, damage, health, shotInterval, upgradePrice, income;
    };
    const Case cases[] = {
        {0, 50, 100, 100, 0.4, 3000, 5},                      // the first floor as the designer wrote it
        {1, 90, 190, 190, 0.4, 5400, 9},                      // income and upgrade prices x1.8 with each floor
        {4, 524.88, 1303.21, 1303.21, 0.4, 31492.8, 52.488},  // 1.8^4, 1.9^4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        const float reward = balance::RewardAtFloor(S(), c.floor);
        const float damage = balance::DamageAtFloor(S(), c.floor);
        const float health = balance::ZombieHealthAtFloor(S(), c.floor);
        const float interval = balance::ShotIntervalAtFloor(S(), c.floor);
        ExpectClose(reward, c.reward);
        ExpectClose(damage, c.damage);
        ExpectClose(health, c.health);
        ExpectClose(interval, c.shotInterval);
        ExpectClose(balance::UpgradePriceAtFloor(S(), c.floor), c.upgradePrice);
        ExpectClose(balance::IncomePerSecond(damage, interval, health, reward), c.income);
        EXPECT_GE(damage, health) << "one shot kills on every floor";
    }
}

TEST_F(BalanceTest, EachRankMultipliesDamageRewardAndPriceOnce) {
    struct Case {
        int floor, rank;
        double reward, damage, upgradePrice;
    };
    const Case cases[] = {
        {0, 0, 50, 100, 3000},    // a new floor: its starting values
        {0, 1, 52.5, 108, 3360},  // the popup's "100 > 108", "$50 > $52"
        {0, 10, 81.4447313, 215.892500, 9317.54463},
        {0, 100, 6575.06289, 219976.126, 250566797.180},  // the last rank a floor can buy
        {4, 20, 1392.66290, 6074.20596, 303788.779},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << ", rank " << c.rank);
        ExpectClose(balance::RewardAtRank(S(), c.floor, c.rank), c.reward);
        ExpectClose(balance::DamageAtRank(S(), c.floor, c.rank), c.damage);
        ExpectClose(balance::UpgradePriceAtRank(S(), c.floor, c.rank), c.upgradePrice);
    }
}

TEST_F(BalanceTest, OneUpgradeMultipliesEveryValueByItsFactor) {
    ExpectClose(balance::RewardAfterUpgrade(S(), 50.0f), 52.5);
    ExpectClose(balance::DamageAfterUpgrade(S(), 100.0f), 108);
    ExpectClose(balance::ZombieHealthAfterUpgrade(S(), 100.0f), 107);
    ExpectClose(balance::ShotIntervalAfterUpgrade(S(), 0.4f), 0.396);
    ExpectClose(balance::UpgradePriceAfterUpgrade(S(), 3000.0f), 3360);
    // 108 x 0.396 / 107 x 52.5 x 0.25: the first upgrade lifts the first floor's 5 $/s by 5 %.
    ExpectClose(balance::IncomePerSecond(108.0f, 0.396f, 107.0f, 52.5f), 5.24607);
}

TEST_F(BalanceTest, FloorsGrowInPriceAsInPayAndEachNeedsFiveMoreLevels) {
    struct Case {
        int floor;
        float price;
        int level;
    };
    const Case cases[] = {
        {0, 11000, 0},  // the starting floor needs no level
        {1, 19800, 5},
        {2, 35640, 10},
        {3, 64152, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        EXPECT_FLOAT_EQ(balance::FloorPrice(S(), c.floor), c.price);
        EXPECT_EQ(balance::LevelForFloor(S(), S().LevelsPerLane(), c.floor), c.level);
    }
}

TEST_F(BalanceTest, TheExperienceCurveAndTheLevelUpRewardGrowByFourteenPercentALevel) {
    struct Case {
        float level, experience, reward;
    };
    const Case cases[] = {
        {0, 49000, 815},  // never paid: level 0 is where a game starts
        {1, 55894.3, 929.6705},
        {2, 63758.6280, 1060.47514},
        {3, 72729.4670, 1209.68399},
        {4, 82962.5030, 1379.88653},
        {5, 94635.3271, 1574.03656},
        {20, 681749.630, 11339.3051},  // x1.1407^5 = 1.93 a floor, a little above the 1.8 a floor earns more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        ExpectClose(balance::ExpForLevel(S(), c.level), c.experience);
        ExpectClose(balance::LevelUpReward(S(), c.level), c.reward);
    }
}

TEST(BossFightSeconds, ThirtySecondsMoreEveryFiveLevelsUpToTheMaximumUnlessTheLengthIsFixed) {
    struct Case {
        int level;
        float fixed, seconds;
    };
    const Case cases[] = {
        {0, 0, 60},     {4, 0, 60},
        {5, 0, 90},     {7, 0, 90},
        {10, 0, 120},   {19, 0, 150},
        {20, 0, 180},   {23, 0, 180},
        {1000, 0, 180}, {0, 45, 45},
        {23, 45, 45},                                              // a fixed length wins at any level
        {7, -1, 90},                                               // and only a positive one is a length
        {-12, 0, 60},   {std::numeric_limits<int>::min(), 0, 60},  // a saved game's negative level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", fixed " << c.fixed);
        EXPECT_FLOAT_EQ(balance::BossFightSeconds(c.level, 60.0f, 30.0f, 180.0f, c.fixed), c.seconds);
    }
}

// The per-floor factors are powers: 2.0^128 is beyond a float on the 129th floor, and infinite
// damage over infinite health is NaN. A tall building saturates instead.
TEST_F(BalanceTest, AmountsOfEveryHeightAndRankStayFinite) {
    for (int floor : {0, 126, 127, 139, 140, 500, 999}) {
        for (int rank : {0, 1000}) {
            SCOPED_TRACE(testing::Message() << "floor " << floor << ", rank " << rank);
            const float damage = balance::DamageAtRank(S(), floor, rank);
            const float reward = balance::RewardAtRank(S(), floor, rank);
            float health = balance::ZombieHealthAtFloor(S(), floor);
            float interval = balance::ShotIntervalAtFloor(S(), floor);
            for (int r = 0; r < rank; ++r) {
                health = balance::ZombieHealthAfterUpgrade(S(), health);
                interval = balance::ShotIntervalAfterUpgrade(S(), interval);
            }
            for (float amount :
                 {damage, reward, health, interval, balance::UpgradePriceAtRank(S(), floor, rank),
                  balance::IncomePerSecond(damage, interval, health, reward), balance::FloorPrice(S(), floor),
                  balance::ExpForLevel(S(), float(floor)), balance::LevelUpReward(S(), float(floor))})
                EXPECT_TRUE(std::isfinite(amount)) << amount;
        }
    }
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(balance::RewardAtFloor(S(), 999), largest);
    EXPECT_EQ(balance::IncomePerSecond(largest, 0.4f, 1.0f, largest), largest * 0.25f) << "saturated, then scaled";
    EXPECT_EQ(balance::IncomePerSecond(0.0f, 0.4f, 0.0f, 50.0f), 0.0f) << "0/0 pays nothing rather than NaN";
}

// Saturation leaves every amount a float can hold as the plain arithmetic gives it.
TEST_F(BalanceTest, RealBuildingsKeepTheirValuesToTheLastBit) {
    for (int floor = 0; floor < 100; ++floor) {
        EXPECT_EQ(balance::RewardAtFloor(S(), floor), 50.0f * std::pow(1.8f, static_cast<float>(floor)));
        EXPECT_EQ(balance::DamageAtFloor(S(), floor), 100.0f * std::pow(1.9f, static_cast<float>(floor)));
    }
}

// --- several ranks at once -------------------------------------------------------------------------

// Prices that double from 100 a rank, so that n ranks cost 100 x (2^n - 1) to the cent; damage
// and reward grow by a half and a quarter.
std::shared_ptr<const game::Settings> Doubling() {
    nlohmann::json asset = testing_support::shippedFolder().json("Settings");
    asset["UpgradeCostGrowthLevel"] = 2.0;
    asset["CopDamageGrowthLevel"] = 1.5;
    asset["ZombiesRewardGrowthLevel"] = 1.25;
    return std::make_shared<const game::Settings>(game::Settings::FromJson(asset, "Settings (doubling prices)"));
}

TEST_F(BalanceTest, RanksBoughtTogetherCostTheirPricesOneAfterAnotherAndMoneyBuysThemInTurn) {
    const auto doubling = Doubling();
    const game::Settings& s = *doubling;
    constexpr int kMax = 100;  // as many as the floor has left
    struct Case {
        const char* what;
        double money;
        int wanted;
        int bought;
    };
    const Case cases[] = {
        {"one rank, exactly its price", 100.0, 1, 1},         {"one rank, a cent short", 99.99, 1, 0},
        {"ten ranks, exactly their price", 102300.0, 10, 10}, {"ten ranks, a cent short: nine", 102299.99, 10, 9},
        {"ten ranks with money for seven", 12700.0, 10, 7},   {"MAX, exactly ten ranks' price", 102300.0, kMax, 10},
        {"MAX, a cent short of ten", 102299.99, kMax, 9},     {"MAX with no money", 0.0, kMax, 0},
        {"MAX, a cent short of one", 99.99, kMax, 0},         {"no rank wanted", 1.0e9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(balance::AffordableRanks(s, c.money, 100.0f, c.wanted), c.bought);
    }
    EXPECT_EQ(balance::PriceOfRanks(s, 100.0f, 1), 100.0) << "one rank is its own price";
    EXPECT_EQ(balance::PriceOfRanks(s, 100.0f, 10), 102300.0);
    EXPECT_EQ(balance::PriceOfRanks(s, 100.0f, 0), 0.0);
    EXPECT_EQ(balance::DamageAfterUpgrades(s, 100.0f, 2), 225.0f);
    EXPECT_EQ(balance::RewardAfterUpgrades(s, 64.0f, 2), 100.0f);
    EXPECT_EQ(balance::RewardAfterUpgrades(s, 64.0f, 0), 64.0f);
}

// With the shipped factors (x1.16 a rank, no round numbers) the ranks bought together are the
// ranks as the floor prices them, one after another, to the last bit.
TEST_F(BalanceTest, RanksBoughtTogetherArePricedAsTheFloorPricesEachRank) {
    for (int rank : {0, 7, 90}) {
        SCOPED_TRACE(testing::Message() << "rank " << rank);
        const float next = balance::UpgradePriceAtRank(S(), 2, rank);
        double total = 0.0;
        for (int r = rank; r < rank + 10; ++r) total += balance::UpgradePriceAtRank(S(), 2, r);
        EXPECT_EQ(balance::PriceOfRanks(S(), next, 10), total);
        EXPECT_EQ(balance::AffordableRanks(S(), total, next, 100), 10) << "exactly the price of ten";
        EXPECT_EQ(balance::AffordableRanks(S(), std::nextafter(total, 0.0), next, 100), 9) << "a hair short";
        EXPECT_EQ(balance::DamageAfterUpgrades(S(), balance::DamageAtRank(S(), 2, rank), 10),
                  balance::DamageAtRank(S(), 2, rank + 10));
    }
}

}  // namespace
