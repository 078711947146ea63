/*
 * Keeps the last back-wall index in the scene's shared state, so all floors' spawners see it.
 */
#include "scenery/BackWallSpawner.hpp"

#include "scenery/SceneryState.hpp"

namespace game {

int& BackWallSpawner::WallIndex(engine::Scene& scene) { return SceneryState::Of(scene).WallIndex; }

int& BackWallSpawner::LastPlaced() { return WallIndex(scene()); }

}  // namespace game
