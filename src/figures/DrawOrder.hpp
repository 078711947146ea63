#pragma once

namespace game {

/// Sorting orders of the building's pictures, back to front. Orders decide overlaps before
/// nearness does, so every actor stands in front of every room, and the building's outer walls
/// and slabs stand in front of the actors (a zombie comes out of the stairwell, not through the
/// wall). Within one actor the parts are layered by small depth steps instead, so that two
/// zombies a little apart in depth do not mix their arms and legs.
namespace draw_order {

inline constexpr int roomBack = -30;       // back walls
inline constexpr int roomWallpaper = -29;  // what a back wall wears: patterns, panels, pictures
inline constexpr int roomDecor = -28;      // windows, doors, skirting, lamps
inline constexpr int roomFurniture = -27;  // desks, shelves, plants, in front of the windows
inline constexpr int roomLight = -26;      // light washes over the room
inline constexpr int actors = 0;           // cops and zombies
inline constexpr int vehicles = 2;         // the boss room's van, over the cops climbing in
inline constexpr int bullets = 4;
inline constexpr int blood = 6;
inline constexpr int shell = 10;        // outer walls and floor slabs
inline constexpr int labels = 12;       // names, rank plates, coming floors
inline constexpr int reward = 16;       // the money that rises from a kill
inline constexpr int bonusIcons = 30;   // falling bonuses, in front of the whole building
inline constexpr int hintOverlay = 40;  // the tutorial's dimming
inline constexpr int hintTarget = 42;   // what the tutorial points at stays bright
inline constexpr int hintHand = 46;

}  // namespace draw_order
}  // namespace game
