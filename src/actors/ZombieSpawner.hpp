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
class ZombieMoveToTargetBehaviour;

/// Brings every zombie into play: picks each floor's zombie types (its pack), reuses dead
/// zombies from one last-in-first-out pool per template, places each new zombie, gives it its
/// strategies, health, speed and reward and hands it to its floor or to the boss room.
class ZombieSpawner : public engine::Component, public SingleInstance<ZombieSpawner> {
public:
    /// Puts one zombie on `lane` at its ZombieParent, from the pool of a template of the floor's
    /// pack or fresh from that template.
    void Spawn(ILane& lane);
    /// Puts one zombie of a random template into the boss room `lane`, on a circle of `radius`
    /// world units around its ZombieParent, walking to `target`: one of the room's own dead
    /// zombies of that template when there is one (they are pooled apart from the floors'),
    /// else a fresh one.
    void Spawn(ILane& lane, float radius, engine::SceneObject& target);
    /// Takes back a zombie: pooled once, and deactivated. During a boss fight only the room's
    /// own zombies are pooled, in the room's pools; one whose destruction is asked for is not.
    void Free(IZombie& zombie);
    /// Destroys every pooled zombie; the pools' templates and the floors' packs stay.
    void ClearZombies();
    /// Drops a zombie that is being destroyed from its pool, so that no pool holds a dead object.
    void Forget(IZombie& zombie);

    /// Zombies waiting in the pool of template `type`.
    std::size_t PooledCount(int type) const;
    /// The boss room's zombies of template `type` waiting in its pool.
    std::size_t RoomPooledCount(int type) const;
    /// The pack of `lane`, or nullptr before its first spawn.
    const ZombiePack* PackOf(const ILane& lane) const;

    // Designer values, set by the scene before the object wakes.
    std::vector<engine::Template<Zombie>> _zombieTemplates;  ///< index = the zombie's Type
    /// The same kinds as the boss room shows them, index for index; when the list is not as long
    /// as `_zombieTemplates`, the room gets the floors' own.
    std::vector<engine::Template<Zombie>> _bossRoomZombieTemplates;
    int _safeLanesAmount = 2;    ///< floors below this number are safe floors
    int _safeZombiesAmount = 4;  ///< safe floors draw only from this many first templates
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
    // The scene's designer data, taken from its context at creation.
    std::shared_ptr<const Settings> _settings;
    // A floor zombie's strategies depend only on the zombie, so each zombie keeps one pair for
    // all its lives instead of a new pair per spawn.
    struct FloorStrategies {
        std::shared_ptr<IMoveBehaviour> move;
        std::shared_ptr<IMoveBehaviour> melee;
    };

    const engine::Template<Zombie>& GetZombieTemplate(int zombieIndex) const;
    ZombiePack& PackFor(const ILane& lane);
    ZombiePack MakePack(const ILane& lane) const;
    using Pools = std::map<int, std::vector<IZombie*>>;
    static IZombie* TakePooled(Pools& pools, int type);
    static void Pool(Pools& pools, IZombie& zombie);
    const FloorStrategies& StrategiesFor(IZombie& zombie);
    // A room zombie keeps its pair too; its walk is only turned to a new target.
    struct RoomStrategies {
        std::shared_ptr<ZombieMoveToTargetBehaviour> move;
        std::shared_ptr<IMoveBehaviour> melee;
    };
    const RoomStrategies& RoomStrategiesFor(Zombie& zombie, engine::SceneObject& target);

    Pools _spawnableZombies;
    Pools _bossRoomZombies;
    std::map<const ILane*, ZombiePack> _zombiePacks;
    std::shared_ptr<IMoveBehaviour> _moveBehaviour;
    std::shared_ptr<IMoveBehaviour> _meleeBehaviour;
    std::unordered_map<const IZombie*, FloorStrategies> _floorStrategies;
    std::unordered_map<const IZombie*, RoomStrategies> _roomStrategies;  // the room's zombies, and only they
};

}  // namespace game
