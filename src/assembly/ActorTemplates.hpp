#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Template.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class Bonus;
class Bullet;
class Cop;
class EventZombie;
class Lane;
class RunningMan;
class LockedRoom;
class Settings;
class Van;
class Zombie;

/// The designer's templates of everything the building makes at run time: a floor with its cop,
/// the locked floor, one zombie per kind and the bullet. Each recipe builds the look and puts the
/// game's components on it with their designer values.
class ActorTemplates {
public:
    /// One floor of the building: the room, its cop, its plates and its tap volume.
    static engine::Template<Lane> floor(std::shared_ptr<const Settings> settings);
    /// The locked floor on top, listing the next three floors.
    static engine::Template<LockedRoom> lockedFloor(std::shared_ptr<const Settings> settings);
    /// One zombie template per kind, mildest first (the index is the zombie's type).
    static std::vector<engine::Template<Zombie>> zombies();
    /// The same kinds, index for index, drawn from above for the boss room.
    static std::vector<engine::Template<Zombie>> roomZombies();
    /// A cop of the boss room's squad, drawn from above.
    static engine::Template<Cop> roomCop();
    /// The squad's van: its look from above, a volume that meets cops, zombies and its stopping
    /// marker, and the Van that turns those contacts into the fight's news.
    static engine::Template<Van> van();

    /// Contact layers of the van and of its stopping marker (which meets nothing else).
    static constexpr std::uint32_t vanLayer = 1u << 3;
    static constexpr std::uint32_t markerLayer = 1u << 4;
    static engine::Template<Bullet> bullet();

    /// The civilians of the running-man chase, one per kind, each with the RunningMan and a
    /// volume that meets only the street's markers.
    static std::vector<engine::Template<RunningMan>> civilians();
    /// The street's event zombies, marked for the sniper, each with the EventZombie, the tag
    /// "Zombie" and a volume that meets cops, the van and the street's "Destructor" volumes.
    static std::vector<engine::Template<EventZombie>> eventZombies();
    /// Contact layer of the street's markers ("RunningManTrigger", "Destructor").
    static constexpr std::uint32_t streetMarkerLayer = 1u << 5;
    /// The civilian's volume reaches this far (world units) into the depth of the street either
    /// way, so that it meets the "RunningManTrigger" volume standing behind every actor; and the
    /// marker stands behind the actors so that the sniper's rays meet the zombies first.
    static constexpr float civilianVolumeDepth = 4.0f;
    /// The falling bonus icons, drawn in pixels: under the HUD's element (double damage and
    /// double income, each down its own side of the screen) or the street's sky (instant money).
    static engine::Template<Bonus> doubleDamageBonus();
    static engine::Template<Bonus> doubleIncomeBonus();
    static engine::Template<Bonus> instantMoneyBonus();
};

}  // namespace game
