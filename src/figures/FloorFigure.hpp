#pragma once
#include "floors/LaneParts.hpp"
#include "platform/base/Rect.hpp"

namespace engine {
class Collider;
class Scene;
class SceneObject;
class WorldText;
}  // namespace engine

namespace game {

/// The look of one floor of the building under the floor's root, with the places the floor's
/// game pieces stand. The room spans x from -4 to 4 and y from 0 to the floor spacing (2.5);
/// its own slab lies below it (y from -0.2 to 0) and the slab of the floor above is its ceiling.
///
///     top left   "Floor 1" name, the "Rank 1" plate, the upgrade plate (one of two looks)
///     x = -3     the cop, facing +x             x = 3.7   where zombies come in (a stairwell door)
struct FloorFigure : LaneParts {
    /// Where the close-up camera shows the cop while the upgrade popup is open: a square in the
    /// upper middle of a portrait screen, as fractions of the screen (origin bottom-left). The
    /// popup leaves it clear, and its top stays below the HUD's top band, which the overlay draws
    /// after every camera and would otherwise show through the window.
    static constexpr engine::Rect copCameraViewport{0.2f, 0.5f, 0.6f, 0.276f};

    engine::SceneObject* copRoot = nullptr;  // "Cop" at (-3, 0, 0), turned to face +x; dress it with CopFigure
    engine::SceneObject* rankPlate = nullptr;
    engine::SceneObject* upgradeButton = nullptr;  // holds the two plates and their tap box
    engine::Collider* tapVolume = nullptr;         // box tagged "Lane", three levels below the root

    /// Builds the floor's look under `floorRoot`; `floorSpacing` is the height of one floor
    /// (the room's wall colour follows the floor's height in the building).
    static FloorFigure build(engine::Scene& scene, engine::SceneObject& floorRoot, float floorSpacing = 2.5f);
};

}  // namespace game
