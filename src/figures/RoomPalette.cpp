#include "figures/RoomPalette.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "platform/scene/SceneObject.hpp"
#include "platform/drawing/Shape.hpp"

namespace game {

namespace {

using engine::Color;

// Muted night-time walls: the actors in front of them carry the bright colours.
constexpr std::array<RoomPalette::Colors, 3> kPalettes = {{
    {Color::fromBytes(92, 80, 104), Color::fromBytes(60, 50, 70)},  // dusk violet
    {Color::fromBytes(66, 92, 98), Color::fromBytes(42, 60, 66)},   // hospital teal
    {Color::fromBytes(108, 86, 70), Color::fromBytes(72, 54, 44)},  // old brick brown
}};

}  // namespace

RoomPalette::Colors RoomPalette::colorsOf(int index) {
    const int count = static_cast<int>(kPalettes.size());
    return kPalettes[static_cast<std::size_t>(((index % count) + count) % count)];
}

RoomPalette::RoomPalette(std::vector<engine::Shape*> wall, std::vector<engine::Shape*> trim, float floorSpacing)
    : wall_(std::move(wall)), trim_(std::move(trim)), floorSpacing_(floorSpacing) {}

void RoomPalette::start() {
    const int index = floorSpacing_ > 0.0f ? static_cast<int>(std::lround(object().position().y / floorSpacing_)) : 0;
    const Colors colors = colorsOf(index);
    for (engine::Shape* shape : wall_) shape->color = colors.wall;
    for (engine::Shape* shape : trim_) shape->color = colors.trim;
}

}  // namespace game
