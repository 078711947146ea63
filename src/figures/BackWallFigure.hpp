#pragma once

namespace game {

class ShapeKit;

/// What a floor's back wall may wear over its painted colour (RoomPalette), drawn in code.
/// Patterns are half see-through, so the wall's colour still tells neighbouring floors apart;
/// pictures and boards keep below the labels of the floor's top left. The kit's parent stands at
/// the middle of the floor, its origin on the floorboards; the wall spans x from -3.9 to 3.9 and
/// y from the skirting (0.28) to the cornice (2.22).
struct BackWallFigure {
    enum class Kind { Stripes, Wainscot, Bricks, Tiles, NoticeBoard, Damage, Pictures };
    static constexpr int kindCount = 7;

    static void build(ShapeKit& kit, Kind kind);
};

}  // namespace game
