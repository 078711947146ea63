#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Template.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class Bonus;
class Bullet;
class Lane;
class LockedRoom;
class Settings;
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
    static engine::Template<Bullet> bullet();
    /// The falling bonus icons, drawn in pixels: under the HUD's element (double damage and
    /// double income, each down its own side of the screen) or the street's sky (instant money).
    static engine::Template<Bonus> doubleDamageBonus();
    static engine::Template<Bonus> doubleIncomeBonus();
    static engine::Template<Bonus> instantMoneyBonus();
};

}  // namespace game
