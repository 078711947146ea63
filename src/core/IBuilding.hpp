#pragma once
#include <vector>

namespace game {

class ILane;

/// The building as the game state sees it: its floors, how it grows, and hiding it while the
/// boss room is shown.
class IBuilding {
public:
    virtual ~IBuilding() = default;
    /// Every floor, bottom first; index i is the floor with Floor() == i.
    virtual const std::vector<ILane*>& Lanes() const = 0;
    /// Builds the starting floors of a new game.
    virtual void StartGameField() = 0;
    /// Builds the next floor on top.
    virtual void GenerateLane() = 0;
    /// Shows or hides the whole building; hiding disables every floor, which drops its zombies
    /// and handlers.
    virtual void SetShown(bool shown) = 0;
};

}  // namespace game
