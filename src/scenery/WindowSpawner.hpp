#pragma once
#include "scenery/AlternatingSpawner.hpp"

namespace engine {
class Scene;
}

namespace game {

/// Puts a window into a floor's wall, never in the variant the window placed before it had.
class WindowSpawner : public AlternatingSpawner {
public:
    /// The window variant placed last in `scene` (-1: none yet).
    static int& WindowIndex(engine::Scene& scene);

protected:
    int& LastPlaced() override;
};

}  // namespace game
