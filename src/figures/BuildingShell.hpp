#pragma once

namespace game {

class ShapeKit;

/// The concrete of the building around one storey, shared by every floor and the locked floor
/// on top: the slab the storey stands on (y from -0.2 to 0) and the outer walls at x = +-4; the
/// top storey adds the roof. Its kit draws at the shell's order, in front of the actors, so that
/// nothing shows through the walls.
struct BuildingShell {
    static constexpr float roomWidth = 8.0f;  // between the outer walls
    static constexpr float wallThickness = 0.25f;
    static constexpr float slabThickness = 0.2f;

    /// The slab and the walls of a storey `height` tall (the floor spacing).
    static void drawStorey(ShapeKit& kit, float height);
    /// The roof over a storey `height` tall, with its parapet and an antenna.
    static void drawRoof(ShapeKit& kit, float height);
};

}  // namespace game
