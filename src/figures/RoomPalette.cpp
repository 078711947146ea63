/*
 * Picks a wall and trim colour pair from the height at which the room stands and paints the given
 * shapes with it once, at start.
 */
#include "figures/RoomPalette.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "core/Palette.hpp"
#include "platform/drawing/Shape.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

// Muted night-time walls: the actors in front of them carry the bright colours.
constexpr std::array<RoomPalette::Colors, 3> kPalettes = {{
    {palette::DuskVioletWall, palette::DuskVioletTrim},
    {palette::HospitalTealWall, palette::HospitalTealTrim},
    {palette::BrickBrownWall, palette::BrickBrownTrim},
}};

}  // namespace

RoomPalette::Colors RoomPalette::colorsOf(int index) {
    const int count = static_cast<int>(kPalettes.size());
    // In C++ the remainder of a negative number is negative, so count is added before the second
    // remainder: -1 gives 2, and 4 gives 1.
    return kPalettes[static_cast<std::size_t>(((index % count) + count) % count)];
}

RoomPalette::RoomPalette(std::vector<engine::Shape*> wall, std::vector<engine::Shape*> trim, float floorSpacing)
    : wall_(std::move(wall)), trim_(std::move(trim)), floorSpacing_(floorSpacing) {}

void RoomPalette::start() {
    // Rounding absorbs small offsets: y = 5.01 with a spacing of 2.5 gives floor 2. A spacing of
    // zero or less selects the first palette instead of dividing.
    const int index = floorSpacing_ > 0.0f ? static_cast<int>(std::lround(object().position().y / floorSpacing_)) : 0;
    const Colors colors = colorsOf(index);
    for (engine::Shape* shape : wall_) shape->color = colors.wall;
    for (engine::Shape* shape : trim_) shape->color = colors.trim;
}

}  // namespace game
