#pragma once
#include "scenery/AlternatingSpawner.hpp"

namespace engine {
class Scene;
}

namespace game {

/// Dresses a floor's back wall (a wallpaper, panels, bricks, posters ...), never in the variant
/// the back wall placed before it had.
class BackWallSpawner : public AlternatingSpawner {
public:
    /// The back-wall variant placed last in `scene` (-1: none yet).
    static int& WallIndex(engine::Scene& scene);

protected:
    int& LastPlaced() override;
};

}  // namespace game
