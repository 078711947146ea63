#include "core/Balance.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ExactSum.hpp"
#include "core/Settings.hpp"

namespace game::balance {

namespace {

// A factor raised to a count (a floor's index, a level) and applied once, in 32-bit floats.
// The power alone overflows first (2^128 on the 129th floor), so it saturates before it scales.
float Grown(float base, float factor, float times) { return Saturated(base * Saturated(std::pow(factor, times))); }

float GrownWithHeight(float base, float factor, int floor) { return Grown(base, factor, static_cast<float>(floor)); }

// A floor's value after `rank` upgrades. The floor multiplies at each upgrade rather than
// taking a power once, and the two differ in the last bits: this follows the floor.
template <class Upgrade>
float Upgraded(float value, int rank, Upgrade upgrade) {
    for (int r = 0; r < rank; ++r) value = upgrade(value);
    return value;
}

}  // namespace

float Saturated(float amount) {
    if (std::isnan(amount)) return 0.0f;
    constexpr float largest = std::numeric_limits<float>::max();
    return std::clamp(amount, -largest, largest);
}

float Sum(float a, float b) { return Saturated(a + b); }

float RewardAtFloor(const Settings& s, int floor) {
    return GrownWithHeight(s.ZombiesReward(), s.ZombiesRewardGrowthLane(), floor);
}

float DamageAtFloor(const Settings& s, int floor) {
    return GrownWithHeight(s.CopDamage(), s.CopDamageGrowthLane(), floor);
}

float ZombieHealthAtFloor(const Settings& s, int floor) {
    return GrownWithHeight(s.ZombiesHP(), s.ZombiesHPGrowthLane(), floor);
}

float ShotIntervalAtFloor(const Settings& s, int floor) {
    return GrownWithHeight(s.CopAttackDelay(), s.CopAttackDelayGrowthLane(), floor);
}

float UpgradePriceAtFloor(const Settings& s, int floor) {
    return GrownWithHeight(s.UpgradeCost(), s.UpgradeCostGrowthLane(), floor);
}

float RewardAfterUpgrade(const Settings& s, float reward) { return Saturated(reward * s.ZombiesRewardGrowthLevel()); }

float DamageAfterUpgrade(const Settings& s, float damage) { return Saturated(damage * s.CopDamageGrowthLevel()); }

float ZombieHealthAfterUpgrade(const Settings& s, float health) { return Saturated(health * s.ZombiesHPGrowthLevel()); }

float ShotIntervalAfterUpgrade(const Settings& s, float interval) {
    return Saturated(interval * s.CopAttackDelayGrowthLevel());
}

float UpgradePriceAfterUpgrade(const Settings& s, float price) { return Saturated(price * s.UpgradeCostGrowthLevel()); }

float RewardAtRank(const Settings& s, int floor, int rank) {
    return RewardAfterUpgrades(s, RewardAtFloor(s, floor), rank);
}

float DamageAtRank(const Settings& s, int floor, int rank) {
    return DamageAfterUpgrades(s, DamageAtFloor(s, floor), rank);
}

float UpgradePriceAtRank(const Settings& s, int floor, int rank) {
    return Upgraded(UpgradePriceAtFloor(s, floor), rank, [&s](float v) { return UpgradePriceAfterUpgrade(s, v); });
}

float RewardAfterUpgrades(const Settings& s, float reward, int ranks) {
    return Upgraded(reward, ranks, [&s](float v) { return RewardAfterUpgrade(s, v); });
}

float DamageAfterUpgrades(const Settings& s, float damage, int ranks) {
    return Upgraded(damage, ranks, [&s](float v) { return DamageAfterUpgrade(s, v); });
}

double PriceOfRanks(const Settings& s, float nextPrice, int ranks) {
    ExactSum total;
    float price = nextPrice;
    for (int r = 0; r < ranks; ++r) {
        total.Add(price);
        price = UpgradePriceAfterUpgrade(s, price);
    }
    return total.Value();
}

int AffordableRanks(const Settings& s, double money, float nextPrice, int wanted) {
    int ranks = 0;
    float price = nextPrice;
    // The single purchase's own test and charge (GameManager::ChangeMoneyAmount), rank by rank.
    ExactSum left(money);
    while (ranks < wanted && static_cast<double>(price) <= left.Value()) {
        left.Add(-static_cast<double>(price));
        price = UpgradePriceAfterUpgrade(s, price);
        ++ranks;
    }
    return ranks;
}

float IncomePerSecond(float damagePerShot, float shotInterval, float zombieHealth, float rewardPerZombie) {
    // Each step saturates, so that no overflow meets another (infinity over infinity is NaN).
    const float shotsToKill = Saturated(Saturated(damagePerShot * shotInterval) / zombieHealth);
    return Saturated(Saturated(shotsToKill * rewardPerZombie) * 0.25f);
}

float FloorPrice(const Settings& s, int floor) {
    return GrownWithHeight(s.NewLanePrice(), s.NewLanePriceGrowth(), floor);
}

int LevelForFloor(const Settings& s, int levelsPerLane, int floor) {
    return levelsPerLane * (floor - s.NumberOfStartingLanes() + 1);
}

float ExpForLevel(const Settings& s, float level) { return Grown(s.EXPForLevel(), s.EXPForLevelGrowth(), level); }

float LevelUpReward(const Settings& s, float level) { return Grown(s.LevelUpReward(), s.LevelUpRewardGrowth(), level); }

float BossFightSeconds(int level, float base, float bonusPer5Levels, float maximum, float fixed) {
    if (fixed > 0.0f) return fixed;
    // A level below 0 (a saved game may hold one) is no shorter than level 0's.
    const int fullFives = std::max(level, 0) / 5;
    return std::min(base + bonusPer5Levels * static_cast<float>(fullFives), maximum);
}

}  // namespace game::balance
