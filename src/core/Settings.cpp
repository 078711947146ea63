/*
 * Turns the balance asset into one complete Settings value, or throws at the first field that
 * cannot be used. Load asks the asset folder for the asset by name, while FromJson does the
 * conversion: three small readers fetch a field each, note its key and, for single numbers, hold
 * the value to a Range. Only when all the fields have been read can leftover keys be told from
 * known ones, so that check comes last.
 */
#include "core/Settings.hpp"

#include <limits>
#include <string_view>
#include <vector>

#include <spdlog/fmt/fmt.h>
#include <nlohmann/json.hpp>

#include "core/SavedGame.hpp"

#include "platform/store/DataAssets.hpp"

namespace game {

using engine::AssetError;
using engine::DataAssets;

namespace {

constexpr const char* AssetName = "Settings";

// The values a field may take for the game to work with it: a period of 0 would fire every
// frame, a zombie without health or a floor without spacing breaks the fight, a factor of 0 makes
// every higher floor worthless.
struct Range {
    // Whether this bound itself is accepted is decided by lowIncluded; the upper bound is accepted
    // in all cases.
    double low;
    bool lowIncluded;
    // The largest float stands for "no upper limit": text() then leaves it out, yet an infinity
    // still lies above it and is refused.
    double high = std::numeric_limits<float>::max();

    // NaN fails both comparisons with low, so it is refused by every range without a check of its
    // own.
    bool contains(double value) const { return (lowIncluded ? value >= low : value > low) && value <= high; }
    // Completes the phrase "must be ..." in the error. Share reads as "from 0 to 1", Positive as
    // "above 0", NonNegative as "0 or more". The form with two bounds ignores lowIncluded, which
    // suits the ranges below because each one with an upper bound includes its lower one.
    std::string text() const {
        if (high < std::numeric_limits<float>::max()) return fmt::format("from {} to {}", low, high);
        return lowIncluded ? fmt::format("{} or more", low) : fmt::format("above {}", low);
    }
};

constexpr Range Positive{0.0, false};
constexpr Range NonNegative{0.0, true};
// A new game must be one the saved game can hold, and the most zombies a floor keeps walking.
constexpr Range StartingLanes{1.0, true, SavedGame::MaxLanes};
// 0 is allowed and gives floors without zombies.
constexpr Range ZombiesPerFloor{0.0, true, 100.0};
constexpr Range Share{0.0, true, 1.0};
// A floor asks for at least a level more than the last, and the level of the thousandth floor
// must still be a whole number the game can count.
constexpr Range LevelsPerFloor{1.0, true, 1000.0};

// Hands the value back unchanged, so a reader can check and return it in one expression. Comparing
// as double lets the int and float fields share the same ranges.
template <class Number>
Number InRange(Number value, const Range& range, const char* field, const std::string& file) {
    if (!range.contains(static_cast<double>(value)))
        throw AssetError(file, field, fmt::format("must be {}, found {}", range.text(), value));
    return value;
}

}  // namespace

std::shared_ptr<const Settings> Settings::Load(const engine::DataAssets& folder) {
    return folder.load<Settings>(AssetName);
}

Settings Settings::FromJson(const nlohmann::json& asset, const std::string& file) {
    // An array, a plain number or null is refused here, before any field is looked up in it.
    if (!asset.is_object()) throw AssetError(file, "", "expected an object of balance values");

    // Each reader notes its key, so that anything else in the asset can be refused afterwards.
    std::vector<std::string_view> fields;
    // One place for each field read below. The views stay valid because the keys are string
    // literals.
    fields.reserve(46);
    const auto number = [&](const char* field, const Range& range) {
        fields.emplace_back(field);
        return InRange(DataAssets::readFloat(asset, field, file), range, field, file);
    };
    const auto whole = [&](const char* field, const Range& range) {
        fields.emplace_back(field);
        return InRange(DataAssets::readInt(asset, field, file), range, field, file);
    };
    // No Range applies to a vector, so negative components are not refused here.
    const auto vector = [&](const char* field) {
        fields.emplace_back(field);
        return DataAssets::readVec2(asset, field, file);
    };

    // Starts from the constructor's values, but every one of them is overwritten below. A throw on
    // the way discards this local value, so no caller receives a half-read balance.
    Settings settings;
    settings._savePeriod = number("SavePeriod", Positive);
    settings._soloZombieSpawnDelay = number("SoloZombieSpawnDelay", Positive);
    settings._runningManEventDelay = number("RunningManEventDelay", Positive);
    settings._bossAccessTimerDelay = number("BossAccessTimerDelay", Positive);
    settings._bossAccessTimer = number("BossAccessTimer", Positive);
    // The asset's key differs from the member's name here; errors and the check for unknown keys
    // use the asset's key.
    settings._lanesAmount = whole("NumberOfStartingLanes", StartingLanes);
    settings._zombieSpeed = number("ZombieSpeed", Positive);
    settings._zombieSpeedBossRoom = number("ZombieSpeedBossRoom", Positive);
    settings._zombieRewardLifetime = number("ZombieRewardLifetime", NonNegative);
    settings._laneSpacing = number("LaneSpacing", Positive);
    settings._zombieSpawnDisplaycement = vector("ZombieSpawnDisplaycement");
    settings._bulletLifetime = number("BulletLifetime", NonNegative);
    settings._zombieAmbientSoundIntervals = number("ZombieAmbientSoundIntervals", Positive);
    settings._welcomeBackAfter = number("WelcomeBackAfter", NonNegative);
    // Not limited to 1, unlike a Share: a factor of 1.5 is accepted and pays more for the time
    // away than for play.
    settings._offlineIncomeFactor = number("OfflineIncomeFactor", NonNegative);

    settings._bossEventDuration = number("BossEventDuration", Positive);
    settings._bossEventDurationPer5Levels = number("BossEventDurationPer5Levels", NonNegative);
    settings._bossEventMaximumDuration = number("BossEventMaximumDuration", Positive);
    settings._bossWinPrizeSeconds = number("BossWinPrizeSeconds", NonNegative);
    // Share keeps a lost siege from paying more than a won one: with a prize of 600 seconds, 0.25
    // pays 150 and the limit of 1 pays the full 600.
    settings._bossLossPrizeShare = number("BossLossPrizeShare", Share);
    settings._chasePrizeSeconds = number("ChasePrizeSeconds", NonNegative);
    settings._siegeBuildingPayFactor = number("SiegeBuildingPayFactor", NonNegative);

    settings._zombiesAmount = whole("ZombiesAmount", ZombiesPerFloor);
    settings._zombiesHP = number("ZombiesHP", Positive);
    settings._zombiesReward = number("ZombiesReward", NonNegative);
    settings._copDamage = number("CopDamage", Positive);
    settings._upgradeCost = number("UpgradeCost", NonNegative);
    settings._zombiesSpawnDelay = number("ZombiesSpawnDelay", NonNegative);
    settings._copAttackDelay = number("CopAttackDelay", Positive);

    settings._zombiesHPGrowthLane = number("ZombiesHPGrowthLane", Positive);
    settings._zombiesRewardGrowthLane = number("ZombiesRewardGrowthLane", Positive);
    settings._copDamageGrowthLane = number("CopDamageGrowthLane", Positive);
    // Factors below 1 are valid and shorten the delay: 0.9 leaves 0.81 of it on the floor with
    // index 2. Only 0 and negative factors are refused.
    settings._copAttackDelayGrowthLane = number("CopAttackDelayGrowthLane", Positive);
    settings._upgradeCostGrowthLane = number("UpgradeCostGrowthLane", Positive);

    settings._zombiesHPGrowthLevel = number("ZombiesHPGrowthLevel", Positive);
    settings._zombiesRewardGrowthLevel = number("ZombiesRewardGrowthLevel", Positive);
    settings._copDamageGrowthLevel = number("CopDamageGrowthLevel", Positive);
    settings._copAttackDelayGrowthLevel = number("CopAttackDelayGrowthLevel", Positive);
    settings._upgradeCostGrowthLevel = number("UpgradeCostGrowthLevel", Positive);

    settings._newLanePrice = number("NewLanePrice", NonNegative);
    settings._newLanePriceGrowth = number("NewLanePriceGrowth", Positive);
    settings._levelsPerLane = whole("LevelsPerLane", LevelsPerFloor);
    settings._EXPForLevel = number("EXPForLevel", Positive);
    settings._EXPForLevelGrowth = number("EXPForLevelGrowth", Positive);
    settings._levelUpReward = number("LevelUpReward", NonNegative);
    settings._levelUpRewardGrowth = number("LevelUpRewardGrowth", Positive);

    // Must follow the last reader: a key that has not been noted by then counts as unknown, so a
    // new field needs its reader above this call.
    DataAssets::rejectUnknownFields(asset, fields, file, "a balance value");
    return settings;
}

}  // namespace game
