/*
 * Ranks the purchases open to a player by payback, the price over the income per second it adds.
 * Best builds one candidate for each floor that can still rise and one for the next floor, and
 * keeps the one that pays back soonest. Both kinds of candidate go through the same income
 * formula, so their gains compare directly. The player's money is not looked at, so a caller has
 * to check the price before buying.
 */
#include "sim/PurchasePlanner.hpp"

#include <cmath>

#include "core/Balance.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "ui/UpgradePopup.hpp"

namespace game {
namespace {

PurchasePlanner::Purchase upgradeOf(const Settings& s, Lane& lane) {
    const float now = PurchasePlanner::IncomePerSecond(lane.DamagePerShot(), lane.CopAttackDelay(), lane.ZombieHP(),
                                                       lane.RewardPerZombie());
    const float after = PurchasePlanner::IncomePerSecond(balance::DamageAfterUpgrade(s, lane.DamagePerShot()),
                                                         balance::ShotIntervalAfterUpgrade(s, lane.CopAttackDelay()),
                                                         balance::ZombieHealthAfterUpgrade(s, lane.ZombieHP()),
                                                         balance::RewardAfterUpgrade(s, lane.RewardPerZombie()));
    return {PurchasePlanner::Purchase::Kind::Upgrade, &lane, lane.UpgradeCost(), after - now};
}

PurchasePlanner::Purchase nextFloor(const Settings& s, int floor) {
    // A floor not yet bought earns nothing, so its whole income is the gain; there is no earlier
    // figure to subtract.
    const float gain =
        PurchasePlanner::IncomePerSecond(balance::DamageAtFloor(s, floor), balance::ShotIntervalAtFloor(s, floor),
                                         balance::ZombieHealthAtFloor(s, floor), balance::RewardAtFloor(s, floor));
    // The lane stays null for a floor, so callers check the kind before using it.
    return {PurchasePlanner::Purchase::Kind::Floor, nullptr, balance::FloorPrice(s, floor), gain};
}

}  // namespace

float PurchasePlanner::IncomePerSecond(float damage, float shotInterval, float zombieHealth, float reward) {
    // Without damage no kill ever comes, and a zero here would also end up as a divisor below.
    if (damage <= 0.0f || shotInterval <= 0.0f) return 0.0f;
    // Shots are whole: health 25 against damage 10 takes 3, so at 0.5 s a shot and a reward of 6
    // the floor earns 6 / 1.5 = 4 $/s. More damage raises income only when it lowers this count.
    const float shotsPerKill = std::max(1.0f, std::ceil(zombieHealth / damage));
    return reward / (shotInterval * shotsPerKill);
}

std::optional<PurchasePlanner::Purchase> PurchasePlanner::Best(engine::Scene& scene) {
    const GameManager* game = GameManager::Instance(scene);
    const LaneGenerator* building = LaneGenerator::Instance(scene);
    const std::shared_ptr<const Settings>& settings = SceneContext::Of(scene).assets.settings;
    if (!game || !building || !settings) return std::nullopt;
    const Settings& s = *settings;
    std::optional<Purchase> best;
    auto consider = [&best](const Purchase& candidate) {
        // The strict comparison keeps the earlier candidate on a tie. One without gain has a
        // payback of 1e300, so it wins only when nothing before or after it gains.
        if (!best || candidate.payback() < best->payback()) best = candidate;
    };
    for (ILane* floor : building->Lanes()) {
        auto* lane = dynamic_cast<Lane*>(floor);
        if (lane && lane->CurrentUpgradeLevel() < UpgradePopup::MaxUpgradeLevel) consider(upgradeOf(s, *lane));
    }
    // A floor the level does not allow yet is no choice: the locked floor refuses it.
    if (game->LevelsTillNewLane() <= 0) consider(nextFloor(s, building->LaneAmount()));
    return best;
}

}  // namespace game
