#pragma once
#include "floors/LockedRoomParts.hpp"

namespace engine {
class Scene;
class SceneObject;
class WorldText;
}  // namespace engine

namespace game {

/// The look of the locked floor on top of the building, under its root: a dark, boarded-up room
/// with a padlock, a table of the coming floors (one row each: "Floor 2", "Level 5", "$ 600"),
/// and the unlock button in one of two looks. Its slab is the ceiling of the top floor; its own
/// ceiling is the roof.
struct LockedFloorFigure : LockedRoomParts {
    engine::SceneObject* unlockButton = nullptr;  // holds both looks and the tap box, in front of the room

    /// Builds the look under `root` with `comingFloors` rows; `floorSpacing` is the height of one floor.
    static LockedFloorFigure build(engine::Scene& scene, engine::SceneObject& root, int comingFloors = 3,
                                   float floorSpacing = 2.5f);
};

}  // namespace game
