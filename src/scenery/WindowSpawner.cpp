/*
 * Keeps the last window index in the scene's shared state, apart from the back walls' one.
 */
#include "scenery/WindowSpawner.hpp"

#include "scenery/SceneryState.hpp"

namespace game {

int& WindowSpawner::WindowIndex(engine::Scene& scene) { return SceneryState::Of(scene).WindowIndex; }

int& WindowSpawner::LastPlaced() { return WindowIndex(scene()); }

}  // namespace game
