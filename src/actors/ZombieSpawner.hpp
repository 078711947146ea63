#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "actors/Zombie.hpp"
#include "actors/ZombiePack.hpp"
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Template.hpp"

namespace game {

class ILane;
class IMoveBehaviour;
class IZombie;
class Settings;

/// Brings every zombie into play: picks each floor's zombie types (its pack), reuses dead
/// zombies from one last-in-first-out pool per template, places each new zombie, gives it its
/// strategies, health, speed and reward and hands it to its floor or to the boss room.
class ZombieSpawner : public engine::Component, public SingleInstance<ZombieSpawner> {
public:
    /// The balance asset, loaded at creation unless set before.
    std::shared_ptr<const Settings> _settings;

    /// Puts one zombie on `lane` at its ZombieParent, from the pool of a template of the floor's
    /// pack or fresh from that template.
    void Spawn(ILane& lane);
    /// Puts one fresh zombie of a random template into the boss room `lane`, on a circle of
    /// `radius` world units around its ZombieParent, walking to `target`.
    void Spawn(ILane& lane, float radius, engine::SceneObject& target);
    /// Takes back a zombie: pooled once (never during a boss fight), and deactivated.
    void Free(IZombie& zombie);
    /// Destroys every pooled zombie; the pools' templates and the floors' packs stay.
    void ClearZombies();
    /// Drops a zombie that is being destroyed from its pool, so that no pool holds a dead object.
    void Forget(IZombie& zombie);

    /// Zombies waiting in the pool of template `type`.
    std::size_t PooledCount(int type) const;
    /// The pack of `lane`, or nullptr before its first spawn.
    const ZombiePack* PackOf(const ILane& lane) const;

    // Designer values, set by the scene before the object wakes.
    std::vector<engine::Template<Zombie>> _zombieTemplates;  ///< index = the zombie's Type
    int _safeLanesAmount = 2;      ///< floors below this number are safe floors
    int _safeZombiesAmount = 4;    ///< safe floors draw only from this many first templates
    int _typesOfZombiesPerLane = 1;
    float _superZombieSpeedMultiplier = 2.0f;
    float _superZombieProbability = 0.1f;

    // Taken at creation.
    float _zombieSpeedRef = 0.0f;  ///< units/s, every spawned zombie's walking speed (cops run at twice it)
    float _superZombieSpeedMultiplierRef = 0.0f;
    float _superZombieProbabilityRef = 0.0f;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    // A floor zombie's strategies depend only on the zombie, so each zombie keeps one pair for
    // all its lives instead of a new pair per spawn.
    struct FloorStrategies {
        std::shared_ptr<IMoveBehaviour> move;
        std::shared_ptr<IMoveBehaviour> melee;
    };

    const engine::Template<Zombie>& GetZombieTemplate(int zombieIndex) const;
    ZombiePack& PackFor(const ILane& lane);
    ZombiePack MakePack(const ILane& lane) const;
    IZombie* TakePooled(int type);
    const FloorStrategies& StrategiesFor(IZombie& zombie);

    std::map<int, std::vector<IZombie*>> _spawnableZombies;
    std::map<const ILane*, ZombiePack> _zombiePacks;
    std::shared_ptr<IMoveBehaviour> _moveBehaviour;
    std::shared_ptr<IMoveBehaviour> _meleeBehaviour;
    std::unordered_map<const IZombie*, FloorStrategies> _floorStrategies;
};

}  // namespace game
