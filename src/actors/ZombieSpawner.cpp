#include "actors/ZombieSpawner.hpp"

#include <algorithm>
#include <cmath>

#include "actors/ZombieMeleeBehaviour.hpp"
#include "actors/ZombieMoveBehaviour.hpp"
#include "actors/ZombieMoveToTargetBehaviour.hpp"
#include "core/ILane.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Random.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

// Every zombie enters turned a quarter to the left, facing down the floor toward the cop.
const glm::quat kSpawnRotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
// Boss-room zombies are bigger: the unit scale times 1.5, then times 1.15.
constexpr float kBossRoomScale = 1.5f * 1.15f;
// Draws a pack makes for one entry before it settles for a template it already has.
constexpr int kPackDraws = 10;

}  // namespace

void ZombieSpawner::onCreate() {
    ClaimInstance("Destroyed ZombieSpawner");
    _settings = SceneContext::Of(scene()).Balance();
    _zombieSpeedRef = _settings->ZombieSpeed();
    _superZombieSpeedMultiplierRef = _superZombieSpeedMultiplier;
    _superZombieProbabilityRef = _superZombieProbability;
}

void ZombieSpawner::onDestroy() { ReleaseInstance(); }

const engine::Template<Zombie>& ZombieSpawner::GetZombieTemplate(int zombieIndex) const {
    const auto& templates = _zombieTemplates;
    if (zombieIndex < 0) zombieIndex = scene().random().range(0, static_cast<int>(templates.size()));
    return templates[static_cast<std::size_t>(zombieIndex)];
}

// --- floors ------------------------------------------------------------------------------------

void ZombieSpawner::Spawn(ILane& lane) {
    if (_zombieTemplates.empty()) {
        engine::Log::error("ZombieSpawner has no zombie templates");
        return;
    }
    const int key = PackFor(lane).ZombieIndex(scene().random());
    engine::SceneObject& spawnPoint = lane.ZombieParent();
    IZombie* zombie = TakePooled(_spawnableZombies, key);
    if (!zombie) zombie = &GetZombieTemplate(key).instantiate(scene(), &spawnPoint);

    engine::SceneObject& body = zombie->SceneObject();
    body.setLocalRotation(kSpawnRotation);
    const float spread = _settings->ZombieSpawnDisplaycement().y;
    body.setPosition(spawnPoint.position() + body.right() * scene().random().range(-spread, spread));

    const FloorStrategies& strategies = StrategiesFor(*zombie);
    _moveBehaviour = strategies.move;
    _meleeBehaviour = strategies.melee;
    zombie->Init(lane.ZombieHP(), _zombieSpeedRef, lane.RewardPerZombie(), _settings->ZombieRewardLifetime(), key,
                 _moveBehaviour, _meleeBehaviour);
    lane.AddZombie(*zombie);
}

ZombiePack& ZombieSpawner::PackFor(const ILane& lane) {
    auto found = _zombiePacks.find(&lane);
    if (found == _zombiePacks.end()) found = _zombiePacks.emplace(&lane, MakePack(lane)).first;
    return found->second;
}

ZombiePack ZombieSpawner::MakePack(const ILane& lane) const {
    int limit = static_cast<int>(_zombieTemplates.size());
    if (lane.Floor() < _safeLanesAmount) limit = std::min(limit, _safeZombiesAmount);

    ZombiePack pack;
    for (int entry = 0; entry < _typesOfZombiesPerLane; ++entry) {
        int draw = 0;
        for (int attempt = 0; attempt < kPackDraws; ++attempt) {
            draw = scene().random().range(0, limit);
            const auto& taken = pack._zombieIndexes;
            if (std::find(taken.begin(), taken.end(), draw) == taken.end()) break;
        }
        pack._zombieIndexes.push_back(draw);  // after ten taken draws, the tenth
    }
    return pack;
}

IZombie* ZombieSpawner::TakePooled(Pools& pools, int type) {
    const auto pool = pools.find(type);
    if (pool == pools.end() || pool->second.empty()) return nullptr;
    IZombie* zombie = pool->second.back();
    pool->second.pop_back();
    zombie->SceneObject().setActive(true);  // the enabling reset; it stays under its old parent
    return zombie;
}

void ZombieSpawner::Pool(Pools& pools, IZombie& zombie) {
    auto& pool = pools[zombie.Type()];
    if (std::find(pool.begin(), pool.end(), &zombie) == pool.end()) pool.push_back(&zombie);
}

const ZombieSpawner::FloorStrategies& ZombieSpawner::StrategiesFor(IZombie& zombie) {
    auto found = _floorStrategies.find(&zombie);
    if (found == _floorStrategies.end()) {
        // Beside the zombie's own pieces, which its every step reads with them.
        FloorStrategies made{
            std::allocate_shared<ZombieMoveBehaviour>(engine::ArenaAllocator<ZombieMoveBehaviour>{}, zombie),
            std::allocate_shared<ZombieMeleeBehaviour>(engine::ArenaAllocator<ZombieMeleeBehaviour>{}, zombie)};
        found = _floorStrategies.emplace(&zombie, std::move(made)).first;
    }
    return found->second;
}

// --- the boss room -----------------------------------------------------------------------------

void ZombieSpawner::Spawn(ILane& lane, float radius, engine::SceneObject& target) {
    if (_zombieTemplates.empty()) {
        engine::Log::error("ZombieSpawner has no zombie templates");
        return;
    }
    engine::Random& random = scene().random();
    const int index = random.range(0, static_cast<int>(_zombieTemplates.size()));
    Zombie* zombie = static_cast<Zombie*>(TakePooled(_bossRoomZombies, index));
    if (!zombie) {
        const bool roomLooks = _bossRoomZombieTemplates.size() == _zombieTemplates.size();
        zombie = &(roomLooks ? _bossRoomZombieTemplates[static_cast<std::size_t>(index)] : GetZombieTemplate(index))
                      .instantiate(scene());
    }
    engine::SceneObject& body = zombie->object();
    body.setLocalRotation(kSpawnRotation);

    const glm::vec2 point = random.insideUnitCircle();
    const float length = glm::length(point);
    const glm::vec2 offset = length > 0.0f ? point / length * radius : glm::vec2(0.0f);
    engine::SceneObject& centre = lane.ZombieParent();  // read once: the room may answer differently each time
    body.setPosition(centre.position() + glm::vec3(offset.x, 0.0f, offset.y));
    body.setParent(&centre, true);
    body.setLocalScale(glm::vec3(kBossRoomScale));

    const RoomStrategies& strategies = RoomStrategiesFor(*zombie, target);
    _moveBehaviour = strategies.move;
    _meleeBehaviour = strategies.melee;
    // The room's zombies walk at their own balance value, so that the siege is tuned apart from
    // the floors (the squad still runs at twice the floors' zombie speed).
    float speed = _settings->ZombieSpeedBossRoom();
    if (random.value() < _superZombieProbabilityRef) speed *= _superZombieSpeedMultiplierRef;
    zombie->Init(lane.ZombieHP(), speed, lane.RewardPerZombie(), _settings->ZombieRewardLifetime(), index,
                 _moveBehaviour, _meleeBehaviour);
    body.lookAt(target.position());
    lane.AddZombie(*zombie);
}

const ZombieSpawner::RoomStrategies& ZombieSpawner::RoomStrategiesFor(Zombie& zombie, engine::SceneObject& target) {
    auto found = _roomStrategies.find(&zombie);
    if (found == _roomStrategies.end()) {
        RoomStrategies made{std::make_shared<ZombieMoveToTargetBehaviour>(zombie, &target),
                            std::make_shared<ZombieMeleeBehaviour>(zombie)};
        found = _roomStrategies.emplace(&zombie, std::move(made)).first;
    }
    found->second.move->SetTarget(&target);
    return found->second;
}

// --- pools -------------------------------------------------------------------------------------

void ZombieSpawner::Free(IZombie& zombie) {
    engine::SceneObject& body = zombie.SceneObject();
    // A zombie on its way out (the room's clean-up frees its zombies as the player leaves or the
    // fight restarts) is pooled nowhere: the next floor or fight would take it and be left
    // holding it destroyed at the end of the frame. A room zombie goes back to the room's pool
    // whenever its death ends: one sniped just before the player left would otherwise be taken
    // by a floor while it still lies under the room's node, which destroys it at the next cleanup.
    if (!body.destroyRequested()) {
        if (_roomStrategies.contains(&zombie))
            Pool(_bossRoomZombies, zombie);
        else if (!SceneContext::Of(scene()).isBossFight)
            Pool(_spawnableZombies, zombie);
    }
    body.setActive(false);
}

void ZombieSpawner::ClearZombies() {
    for (auto& [type, pool] : _spawnableZombies) {
        for (IZombie* zombie : pool) scene().destroy(zombie->SceneObject());
        pool.clear();
    }
}

void ZombieSpawner::Forget(IZombie& zombie) {
    for (Pools* pools : {&_spawnableZombies, &_bossRoomZombies})
        for (auto& [type, pool] : *pools) pool.erase(std::remove(pool.begin(), pool.end(), &zombie), pool.end());
    _floorStrategies.erase(&zombie);
    _roomStrategies.erase(&zombie);
}

std::size_t ZombieSpawner::PooledCount(int type) const {
    const auto pool = _spawnableZombies.find(type);
    return pool == _spawnableZombies.end() ? 0 : pool->second.size();
}

std::size_t ZombieSpawner::RoomPooledCount(int type) const {
    const auto pool = _bossRoomZombies.find(type);
    return pool == _bossRoomZombies.end() ? 0 : pool->second.size();
}

const ZombiePack* ZombieSpawner::PackOf(const ILane& lane) const {
    const auto found = _zombiePacks.find(&lane);
    return found == _zombiePacks.end() ? nullptr : &found->second;
}

}  // namespace game
