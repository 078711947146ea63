/*
 * Builds the tower from two templates, finished floors from the bottom up and a locked room above
 * them. GenerateLane does the work: it removes the old locked room, places and fills the next
 * floor, then puts a new locked room one storey higher. StartGameField repeats this for a new
 * game, and LockedRoom calls it for a bought floor. Both need the settings that onCreate reads.
 */
#include "floors/LaneGenerator.hpp"

#include <string>

#include "actors/Cop.hpp"
#include "core/Balance.hpp"
#include "core/LaneDefinition.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "floors/Lane.hpp"
#include "floors/LockedRoom.hpp"
#include "platform/base/Log.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Floor k as it is built: its name and its values grown with its height.
LaneDefinition definitionOf(const Settings& s, int k) {
    return LaneDefinition{
        .name = "Floor " + std::to_string(k + 1),
        .floor = k,
        .zombieAmount = s.ZombiesAmount(),
        .rewardPerZombie = balance::RewardAtFloor(s, k),
        .damagePerShot = balance::DamageAtFloor(s, k),
        .zombieHP = balance::ZombieHealthAtFloor(s, k),
        .zombieSpawnDelay = s.ZombiesSpawnDelay(),  // the same on every floor
        .shotDelay = balance::ShotIntervalAtFloor(s, k),
        .upgradeCost = balance::UpgradePriceAtFloor(s, k),
    };
}

}  // namespace

void LaneGenerator::onCreate() {
    ClaimInstance();
    _settings = SceneContext::Of(scene()).Balance();
}

void LaneGenerator::onDestroy() {
    // A generator that is not the registered instance stops here, so its end leaves the scene's
    // used cop looks alone.
    if (!IsTheInstance()) return;
    ReleaseInstance();
    // The floors are this object's children and go with it, and so do their cops' looks.
    _lanes.clear();
    Cop::UsedBodyParts(scene()).clear();
}

void LaneGenerator::SetShown(bool shown) { object().setActive(shown); }

void LaneGenerator::StartGameField() {
    for (int i = 0; i < _settings->NumberOfStartingLanes(); ++i) GenerateLane();
}

void LaneGenerator::GenerateLane() {
    if (!_laneTemplate) {
        engine::Log::error("LaneGenerator has no floor template: no floor was built");
        return;
    }
    const Settings& s = *_settings;
    // With two floors built k is 2: the new one is named Floor 3 and stands two spacings above the
    // base, and the locked room goes to three.
    const int k = _laneAmount;
    if (engine::SceneObject* locked = _lockedLane.get()) scene().destroy(*locked);

    const glm::vec3 base = object().position();
    const glm::vec3 storey(0.0f, s.LaneSpacing(), 0.0f);
    Lane& lane = _laneTemplate.instantiate(scene(), base + storey * static_cast<float>(k), kNoRotation, &object());
    lane.Init(definitionOf(s, k));
    // The list and the count must grow together: LockedRoom prices the next floor by the list's
    // size, while the count decides which floor is built here.
    _lanes.push_back(&lane);
    _laneAmount += 1;
    lane.object().setActive(true);

    if (!_lockedLaneTemplate) return;
    LockedRoom& locked = _lockedLaneTemplate.instantiate(scene(), base + storey * static_cast<float>(_laneAmount),
                                                         kNoRotation, &object());
    _lockedLane = &locked.object();
}

}  // namespace game
