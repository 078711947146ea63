#pragma once
#include <vector>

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
struct LockedFloorFigure {
    std::vector<engine::WorldText*> floorTexts;  // one per coming floor, the next one first
    std::vector<engine::WorldText*> levelTexts;
    std::vector<engine::WorldText*> priceTexts;
    engine::SceneObject* unlockButton = nullptr;     // holds both looks and the tap box, in front of the room
    engine::SceneObject* available = nullptr;        // the room lit, a green "UNLOCK" plate
    engine::SceneObject* unavailable = nullptr;      // the room dim, a grey "UNLOCK" plate (hidden)
    engine::SceneObject* trainingHand = nullptr;     // inactive, points at the unlock button
    engine::SceneObject* trainingOverlay = nullptr;  // inactive dark veil

    /// Builds the look under `root` with `comingFloors` rows; `floorSpacing` is the height of one floor.
    static LockedFloorFigure build(engine::Scene& scene, engine::SceneObject& root, int comingFloors = 3,
                                   float floorSpacing = 2.5f);
};

}  // namespace game
