#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {
class DataAssets;
}

namespace game {

/// The game's balance numbers, authored by the designer in the data asset "Settings"
/// (assets/Settings.json) and read-only for the whole run. Times are in seconds, distances in
/// world units, money and experience in the game's dollars. A per-floor factor is raised to the
/// power of the floor's zero-based index; a per-upgrade factor multiplies the value once at
/// each upgrade.
///
/// A Settings made by its constructor holds the designer tool's starting values, not a
/// playable balance: its growth factors are 0, which makes every floor above the first
/// worthless. The game always loads the asset.
class Settings {
public:
    Settings() = default;

    /// The asset "Settings", read from `folder` (parsed once per folder object) into a fresh value
    /// that the asking component shares with whoever it hands it to. Throws engine::AssetError
    /// naming the file and the field when the asset is missing or a field is missing or wrong.
    static std::shared_ptr<const Settings> Load(const engine::DataAssets& folder);

    /// The balance values of an asset object: every field must be present with its type (whole
    /// numbers for the int fields); keys starting with "_" are the designer's notes and are
    /// skipped; any other unknown key is refused, as it is most likely a misspelt field.
    /// `file` names the asset in errors.
    static Settings FromJson(const nlohmann::json& asset, const std::string& file);

    // Global Stats
    float SavePeriod() const { return _savePeriod; }
    float SoloZombieSpawnDelay() const { return _soloZombieSpawnDelay; }
    float RunningManEventDelay() const { return _runningManEventDelay; }
    float BossAccessTimerDelay() const { return _bossAccessTimerDelay; }
    float BossAccessTimer() const { return _bossAccessTimer; }
    int NumberOfStartingLanes() const { return _lanesAmount; }
    float ZombieSpeed() const { return _zombieSpeed; }
    float ZombieSpeedBossRoom() const { return _zombieSpeedBossRoom; }
    float ZombieRewardLifetime() const { return _zombieRewardLifetime; }
    float LaneSpacing() const { return _laneSpacing; }
    glm::vec2 ZombieSpawnDisplaycement() const { return _zombieSpawnDisplaycement; }
    float BulletLifetime() const { return _bulletLifetime; }
    float ZombieAmbientSoundIntervals() const { return _zombieAmbientSoundIntervals; }
    /// Seconds the game must have been closed for the welcome-back popup to tell what it earned;
    /// a shorter absence is paid all the same, silently.
    float WelcomeBackAfter() const { return _welcomeBackAfter; }
    /// The share of the building's measured play income that it earns while the game is closed.
    float OfflineIncomeFactor() const { return _offlineIncomeFactor; }

    // The boss siege and the chase: how long a siege lasts, and what each pays in seconds of the
    // building's measured play income
    /// Seconds a siege lasts below level 5.
    float BossEventDuration() const { return _bossEventDuration; }
    /// Seconds a siege gains for every full five player levels.
    float BossEventDurationPer5Levels() const { return _bossEventDurationPer5Levels; }
    /// The longest a siege lasts, in seconds.
    float BossEventMaximumDuration() const { return _bossEventMaximumDuration; }
    /// Seconds of play income a won siege pays.
    float BossWinPrizeSeconds() const { return _bossWinPrizeSeconds; }
    /// The part of a won siege's prize (0 to 1) that a lost one pays.
    float BossLossPrizeShare() const { return _bossLossPrizeShare; }
    /// Seconds of play income a saved chase pays.
    float ChasePrizeSeconds() const { return _chasePrizeSeconds; }
    /// The part of the play income (1: all of it) that the floors go on earning, in money and
    /// experience, while the boss room is shown.
    float SiegeBuildingPayFactor() const { return _siegeBuildingPayFactor; }

    // Lane Stats and Base Stats: the first floor before any upgrade
    int ZombiesAmount() const { return _zombiesAmount; }
    float ZombiesHP() const { return _zombiesHP; }
    float ZombiesReward() const { return _zombiesReward; }
    float CopDamage() const { return _copDamage; }
    float UpgradeCost() const { return _upgradeCost; }
    float ZombiesSpawnDelay() const { return _zombiesSpawnDelay; }
    float CopAttackDelay() const { return _copAttackDelay; }

    // Upgrade Stats per Lane
    float ZombiesHPGrowthLane() const { return _zombiesHPGrowthLane; }
    float ZombiesRewardGrowthLane() const { return _zombiesRewardGrowthLane; }
    float CopDamageGrowthLane() const { return _copDamageGrowthLane; }
    float CopAttackDelayGrowthLane() const { return _copAttackDelayGrowthLane; }
    float UpgradeCostGrowthLane() const { return _upgradeCostGrowthLane; }

    // Upgrade Stats per Level
    float ZombiesHPGrowthLevel() const { return _zombiesHPGrowthLevel; }
    float ZombiesRewardGrowthLevel() const { return _zombiesRewardGrowthLevel; }
    float CopDamageGrowthLevel() const { return _copDamageGrowthLevel; }
    float CopAttackDelayGrowthLevel() const { return _copAttackDelayGrowthLevel; }
    float UpgradeCostGrowthLevel() const { return _upgradeCostGrowthLevel; }

    // Additional Lanes and player Levels
    float NewLanePrice() const { return _newLanePrice; }
    float NewLanePriceGrowth() const { return _newLanePriceGrowth; }
    /// Player levels each floor beyond the starting ones asks for: with 5, the second floor
    /// opens at level 5, the third at 10.
    int LevelsPerLane() const { return _levelsPerLane; }
    float EXPForLevel() const { return _EXPForLevel; }
    float EXPForLevelGrowth() const { return _EXPForLevelGrowth; }
    float LevelUpReward() const { return _levelUpReward; }
    float LevelUpRewardGrowth() const { return _levelUpRewardGrowth; }

private:
    // Global Stats
    float _savePeriod = 10;              // s, period of the automatic save
    float _soloZombieSpawnDelay = 20;    // s, mean interval of the lone event zombie
    float _runningManEventDelay = 120;   // s, mean interval of the running-man event
    float _bossAccessTimerDelay = 60;    // s, the soonest the boss room opens after a saved game starts
    float _bossAccessTimer = 900;        // s, countdown before the boss room opens (a new game's first one is half)
    int _lanesAmount = 1;                // floors of a new game; base of the level needed for a new floor
    float _zombieSpeed = 0;              // units/s, walking speed of zombies
    float _zombieSpeedBossRoom = 0;      // units/s, copied by the zombie spawner and never used
    float _zombieRewardLifetime = 0.5f;  // s, time the reward text takes to rise from a killed zombie
    float _laneSpacing = 2.5f;           // units, height from one floor to the next
    glm::vec2 _zombieSpawnDisplaycement{0, 0};  // units, spread of spawn positions (the spawner uses y)
    float _bulletLifetime = 0.1f;               // s, flight time of a bullet and delay of its damage
    float _zombieAmbientSoundIntervals = 5;     // s, mean interval of ambient zombie sounds
    float _welcomeBackAfter = 60;               // s, shortest absence the welcome-back popup tells of
    float _offlineIncomeFactor = 0.25f;         // share of the play income earned while closed

    // The boss siege and the chase
    float _bossEventDuration = 60;            // s, a siege below level 5
    float _bossEventDurationPer5Levels = 30;  // s, added for every full five levels
    float _bossEventMaximumDuration = 180;    // s, the longest siege
    float _bossWinPrizeSeconds = 0;           // s of play income paid for a won siege
    float _bossLossPrizeShare = 0;            // part of that prize paid for a lost one
    float _chasePrizeSeconds = 0;             // s of play income paid for a saved chase
    float _siegeBuildingPayFactor = 0;        // share of the play income earned during a siege

    // Lane Stats and Base Stats
    int _zombiesAmount = 0;        // zombies kept walking on every floor
    float _zombiesHP = 0;          // health of a zombie
    float _zombiesReward = 0;      // $ (and experience) per killed zombie
    float _copDamage = 0;          // health taken by one shot
    float _upgradeCost = 0;        // $, price of the first upgrade
    float _zombiesSpawnDelay = 0;  // s, wait from one spawn to the next on a floor (same on every floor)
    float _copAttackDelay = 0;     // s, time from one automatic shot to the next

    // Upgrade Stats per Lane (factor per floor index)
    float _zombiesHPGrowthLane = 0;
    float _zombiesRewardGrowthLane = 0;
    float _copDamageGrowthLane = 0;
    float _copAttackDelayGrowthLane = 0;
    float _upgradeCostGrowthLane = 0;

    // Upgrade Stats per Level (factor per upgrade)
    float _zombiesHPGrowthLevel = 0;
    float _zombiesRewardGrowthLevel = 0;
    float _copDamageGrowthLevel = 0;
    float _copAttackDelayGrowthLevel = 0;
    float _upgradeCostGrowthLevel = 0;

    // Additional Lanes and player Levels
    float _newLanePrice = 1000;         // $, price of a new floor before growth
    float _newLanePriceGrowth = 1.15f;  // factor per floor already built
    int _levelsPerLane = 5;             // levels asked for each floor beyond the starting ones
    float _EXPForLevel = 300;           // experience needed at level 0
    float _EXPForLevelGrowth = 1.1f;    // factor per player level
    float _levelUpReward = 10;          // $ paid at a level-up, before growth
    float _levelUpRewardGrowth = 1.1f;  // factor per player level
};

}  // namespace game
