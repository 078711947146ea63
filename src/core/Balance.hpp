#pragma once

namespace game {

class Settings;

/// The balance formulas: what a floor starts with at its height, what an upgrade does to its
/// values, what it earns, and what floors and levels cost. The floors, the popups, the locked
/// floor, the game state and the balance simulator all reckon through these, so a figure shown
/// to the player is the figure the game plays with.
///
/// Every amount is a 32-bit float reckoned in the same operations and order the game has
/// always used (powers are float powers), so that a seeded game plays the same to the last bit.
/// Every result saturates: an amount that would overflow stands at the largest float (about
/// 3.4e38) and nothing becomes infinite or NaN, however tall the building; below that every
/// value is the plain float arithmetic's.
/// `floor` is a zero-based floor index (floor 0 is "Floor 1"); `rank` counts upgrades bought.
namespace balance {

// --- saturating arithmetic ----------------------------------------------------------------------

/// `amount` itself when finite; the largest float of its sign when it overflowed; 0 for NaN.
float Saturated(float amount);
/// a + b, saturated: incomes and other float amounts add up through this (the player's money
/// and experience add up in an ExactSum).
float Sum(float a, float b);

// --- a floor at its height, before any upgrade (per-floor factor ^ floor) ----------------------

/// $ (and experience) paid per killed zombie on floor `floor`.
float RewardAtFloor(const Settings& s, int floor);
/// Health taken by one shot of the cop of floor `floor`.
float DamageAtFloor(const Settings& s, int floor);
/// Health of the zombies spawned on floor `floor`.
float ZombieHealthAtFloor(const Settings& s, int floor);
/// Seconds from one automatic shot to the next on floor `floor`.
float ShotIntervalAtFloor(const Settings& s, int floor);
/// $, price of the first upgrade of floor `floor`.
float UpgradePriceAtFloor(const Settings& s, int floor);

// --- one upgrade: a value of the current rank times its per-upgrade factor --------------------

/// $ per zombie one rank above a floor paying `reward` $.
float RewardAfterUpgrade(const Settings& s, float reward);
/// Health per shot one rank above a floor dealing `damage`.
float DamageAfterUpgrade(const Settings& s, float damage);
/// Zombie health one rank above a floor whose zombies have `health`.
float ZombieHealthAfterUpgrade(const Settings& s, float health);
/// Seconds between shots one rank above a floor firing every `interval` seconds.
float ShotIntervalAfterUpgrade(const Settings& s, float interval);
/// $, the price of the rank after the one that costs `price` $.
float UpgradePriceAfterUpgrade(const Settings& s, float price);

// --- a floor at a rank: `rank` upgrades applied one after another, as the floor applies them --

/// $ per killed zombie on floor `floor` at rank `rank`.
float RewardAtRank(const Settings& s, int floor, int rank);
/// Health per shot on floor `floor` at rank `rank`.
float DamageAtRank(const Settings& s, int floor, int rank);
/// $, what the next upgrade costs on floor `floor` at rank `rank` (rank 0: the first upgrade).
float UpgradePriceAtRank(const Settings& s, int floor, int rank);

// --- several ranks bought at once, each as a single upgrade buys it ---------------------------

/// $ per zombie `ranks` ranks above a floor paying `reward` $.
float RewardAfterUpgrades(const Settings& s, float reward, int ranks);
/// Health per shot `ranks` ranks above a floor dealing `damage`.
float DamageAfterUpgrades(const Settings& s, float damage, int ranks);
/// $, the next `ranks` ranks of a floor together, the first of them costing `nextPrice` $: each
/// rank's price as the floor reckons it, summed as the money pays them (in doubles, saturated at
/// the float range). 0 for no rank.
double PriceOfRanks(const Settings& s, float nextPrice, int ranks);
/// How many of the next `wanted` ranks (the first costing `nextPrice` $) `money` buys when they
/// are bought one after another as single upgrades are: a rank only while its price is no more
/// than the money left, its price then taken from the money as the game state takes it. So a
/// purchase of this many ranks ends, to the bit, where as many single purchases end. 0 when
/// not even the first is paid (or `wanted` is 0 or less).
int AffordableRanks(const Settings& s, double money, float nextPrice, int wanted);

// --- income, floors and levels ----------------------------------------------------------------

/// $/s, the offline estimate of what a floor earns: damage (per shot) x shot interval (s) /
/// zombie health x reward ($) x 0.25, bonuses left out. The interval multiplies: the offline
/// payment has always been reckoned this way, and it is meant as a gift, not a second income.
float IncomePerSecond(float damagePerShot, float shotInterval, float zombieHealth, float rewardPerZombie);
/// $, the price of buying floor `floor`.
float FloorPrice(const Settings& s, int floor);
/// The player level at which floor `floor` may be bought, with `levelsPerLane` levels for each
/// floor beyond the starting ones (0 or less for a starting floor).
int LevelForFloor(const Settings& s, int levelsPerLane, int floor);
/// Experience needed to go from level `level` (a whole number) to the next.
float ExpForLevel(const Settings& s, float level);
/// $, the money paid on reaching level `level`.
float LevelUpReward(const Settings& s, float level);

// --- the boss siege -------------------------------------------------------------------------------

/// Seconds the boss siege lasts for a player at `level` (a whole level): `fixed` when it is above
/// 0, else `base` plus `bonusPer5Levels` for every full five levels, at most `maximum`. With 60,
/// 30 and 180: 60 s below level 5 (and at levels below 0), 90 s at 5 to 9, ... 180 s from 20 on.
float BossFightSeconds(int level, float base, float bonusPer5Levels, float maximum, float fixed);

}  // namespace balance
}  // namespace game
