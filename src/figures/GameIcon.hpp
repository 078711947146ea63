#pragma once
#include "platform/drawing/Pixels.hpp"

namespace engine {
class Fonts;
class Scene;
}  // namespace engine

namespace game {

/// The game's icon, drawn in code like the rest of the art: the building at night with one lit
/// window, and a zombie's hand reaching up in front of it, on a rounded tile. Bold shapes and few
/// of them, so that it still reads at 32 x 32 in a task bar.
class GameIcon {
public:
    /// Each icon is drawn this many times larger and then made small: smooth edges at every size.
    static constexpr int supersampling = 4;

    /// The icon at `size` x `size` pixels, transparent around its tile.
    static engine::Pixels draw(int size, engine::Fonts& fonts);
    /// Builds the picture into the empty `scene`, with a camera that sees the tile fill a square
    /// screen: the tile spans -5 to 5 world units each way.
    static void build(engine::Scene& scene);
};

}  // namespace game
