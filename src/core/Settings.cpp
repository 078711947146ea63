#include "core/Settings.hpp"

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/DataAssets.hpp"

namespace game {

using engine::AssetError;
using engine::DataAssets;

namespace {

constexpr const char* AssetName = "Settings";

}  // namespace

std::shared_ptr<const Settings> Settings::Load() { return DataAssets::load<Settings>(AssetName); }

Settings Settings::FromJson(const nlohmann::json& asset, const std::string& file) {
    if (!asset.is_object()) throw AssetError(file, "", "expected an object of balance values");

    // Each reader notes its key, so that anything else in the asset can be refused afterwards.
    std::vector<std::string_view> fields;
    fields.reserve(36);
    const auto number = [&](const char* field) {
        fields.emplace_back(field);
        return DataAssets::readFloat(asset, field, file);
    };
    const auto whole = [&](const char* field) {
        fields.emplace_back(field);
        return DataAssets::readInt(asset, field, file);
    };
    const auto vector = [&](const char* field) {
        fields.emplace_back(field);
        return DataAssets::readVec2(asset, field, file);
    };

    Settings settings;
    settings._savePeriod = number("SavePeriod");
    settings._soloZombieSpawnDelay = number("SoloZombieSpawnDelay");
    settings._runningManEventDelay = number("RunningManEventDelay");
    settings._bossAccessTimerDelay = number("BossAccessTimerDelay");
    settings._bossAccessTimer = number("BossAccessTimer");
    settings._lanesAmount = whole("NumberOfStartingLanes");
    settings._zombieSpeed = number("ZombieSpeed");
    settings._zombieSpeedBossRoom = number("ZombieSpeedBossRoom");
    settings._zombieRewardLifetime = number("ZombieRewardLifetime");
    settings._laneSpacing = number("LaneSpacing");
    settings._zombieSpawnDisplaycement = vector("ZombieSpawnDisplaycement");
    settings._bulletLifetime = number("BulletLifetime");
    settings._zombieAmbientSoundIntervals = number("ZombieAmbientSoundIntervals");

    settings._zombiesAmount = whole("ZombiesAmount");
    settings._zombiesHP = number("ZombiesHP");
    settings._zombiesReward = number("ZombiesReward");
    settings._copDamage = number("CopDamage");
    settings._upgradeCost = number("UpgradeCost");
    settings._zombiesSpawnDelay = number("ZombiesSpawnDelay");
    settings._copAttackDelay = number("CopAttackDelay");

    settings._zombiesHPGrowthLane = number("ZombiesHPGrowthLane");
    settings._zombiesRewardGrowthLane = number("ZombiesRewardGrowthLane");
    settings._copDamageGrowthLane = number("CopDamageGrowthLane");
    settings._copAttackDelayGrowthLane = number("CopAttackDelayGrowthLane");
    settings._upgradeCostGrowthLane = number("UpgradeCostGrowthLane");

    settings._zombiesHPGrowthLevel = number("ZombiesHPGrowthLevel");
    settings._zombiesRewardGrowthLevel = number("ZombiesRewardGrowthLevel");
    settings._copDamageGrowthLevel = number("CopDamageGrowthLevel");
    settings._copAttackDelayGrowthLevel = number("CopAttackDelayGrowthLevel");
    settings._upgradeCostGrowthLevel = number("UpgradeCostGrowthLevel");

    settings._newLanePrice = number("NewLanePrice");
    settings._newLanePriceGrowth = number("NewLanePriceGrowth");
    settings._EXPForLevel = number("EXPForLevel");
    settings._EXPForLevelGrowth = number("EXPForLevelGrowth");
    settings._levelUpReward = number("LevelUpReward");
    settings._levelUpRewardGrowth = number("LevelUpRewardGrowth");

    DataAssets::rejectUnknownFields(asset, fields, file, "a balance value");
    return settings;
}

}  // namespace game
