#pragma once
#include <string>

namespace game {

/// What a floor is set up with: its name, its height and its balance values before any
/// upgrade. The generator fills one per floor from the balance formulas; fill it with
/// designated initialisers and leave out what the defaults cover:
///     lane.Init(LaneDefinition{.name = "Floor 1", .floor = 0, .zombieAmount = 5, ...});
struct LaneDefinition {
    std::string name;                ///< the scene object's and the nameplate's; the generator's are "Floor 1", ...
    int floor = 0;                   ///< zero-based index in the building
    int zombieAmount = 0;            ///< zombies kept walking on the floor
    float rewardPerZombie = 0.0f;    ///< $ (and experience) per killed zombie
    float damagePerShot = 0.0f;      ///< health taken by one shot
    float zombieHP = 0.0f;           ///< health of the zombies spawned
    float zombieSpawnDelay = 0.75f;  ///< s, from one spawn to the next
    float shotDelay = 1.0f;          ///< s, from one automatic shot to the next
    float upgradeCost = 0.0f;        ///< $, price of the first upgrade
};

}  // namespace game
