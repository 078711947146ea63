#pragma once

namespace game {

class ShapeKit;

/// The windows a floor's wall may have, drawn in code: each looks out on the night city, framed
/// and dressed its own way. The kit's parent stands on the floor at the window's middle; the
/// glass spans about 1.1 wide from 0.7 to 1.75 above the floor, clear of the labels above it.
struct WindowFigure {
    enum class Kind { Paned, Arched, Blinds, Curtains, Boarded, LitBlind, Twin };
    static constexpr int kindCount = 7;

    static void build(ShapeKit& kit, Kind kind);
};

}  // namespace game
