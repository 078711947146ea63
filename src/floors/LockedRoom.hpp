#pragma once
#include <memory>
#include <vector>

#include "core/NumberNotation.hpp"
#include "floors/LockedRoomParts.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"

namespace engine {
class WorldButton;
class WorldText;
}  // namespace engine

namespace game {

class Settings;

/// The locked floor on top of the building: lists the coming floors with the level each needs
/// and its price, shows whether the next one can be bought now, and buys it on its button.
class LockedRoom : public engine::Component {
public:
    /// The unlock button's operation: pays for the next floor and has it built. Does nothing
    /// while the floor cannot be bought (the button is not usable then either).
    void Unlock();
    /// $, the price of the floor with zero-based index `floor`.
    float PriceOf(int floor) const;

    // Designer values, set by the template before the object wakes.
    engine::WorldButton* _unlockButton = nullptr;
    LockedRoomParts _parts;  ///< its figure's
    std::shared_ptr<const Settings> _settings;  ///< loaded at creation when not set

protected:
    void onCreate() override;
    void update(float deltaTime) override;

private:
    /// The zero-based index of the floor this one would become.
    int NextFloor() const;
    /// The money pays for that floor and the player's level allows it.
    bool IsReadyToUnlock(int nextFloor, int levelsTillNewLane) const;
    void CheckTraining(bool _isReadyToUnlock);
    void ShowComingFloors(int nextFloor, int level, int levelsPerLane);

    // What the labels show now, so that they are only rewritten when it changes.
    int _shownNextFloor = -1;
    int _shownLevel = -1;
    int _shownLevelsPerLane = -1;
    NumberNotation _shownNotation = NumberNotation::Short;
};

}  // namespace game
