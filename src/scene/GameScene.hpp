#pragma once
#include "scene/GameContext.hpp"

namespace engine {
class Scene;
}

namespace game {

/// The designer's scene, laid out in code: the building seen from the side, its camera and
/// the overlay on top.
class GameScene {
public:
    /// Builds the whole scene into the empty `scene`.
    static void build(engine::Scene& scene, const GameContext& context);
};

}  // namespace game
