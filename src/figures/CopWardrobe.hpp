#pragma once
#include "platform/base/Color.hpp"

namespace game::cop_wardrobe {

// What a cop may wear, in the order the dressing counts them: the side view (CopFigure) and the
// view from above (TopDownCopFigure) draw the same men from these.

using engine::Color;

// Legs are shared by every uniform: dark trousers and boots.
constexpr Color kTrousers = Color::fromBytes(36, 42, 70);
constexpr Color kBoots = Color::fromBytes(24, 22, 26);
constexpr Color kGloves = Color::fromBytes(28, 28, 32);
constexpr Color kGunMetal = Color::fromBytes(80, 86, 98);
constexpr Color kGunDark = Color::fromBytes(40, 42, 50);
constexpr Color kWood = Color::fromBytes(128, 78, 42);
constexpr Color kGold = Color::fromBytes(236, 190, 70);
constexpr Color kSilver = Color::fromBytes(200, 206, 214);

struct Uniform {
    const char* name;
    Color shirt;
    Color trim;  // collar, tie, vest
    Color badge;
    bool vest;  // a tactical vest over the shirt
};

constexpr Uniform kUniforms[] = {
    {"Patrol", Color::fromBytes(70, 110, 190), Color::fromBytes(30, 40, 80), kSilver, false},
    {"Swat", Color::fromBytes(58, 62, 70), Color::fromBytes(26, 28, 32), kSilver, true},
    {"Sheriff", Color::fromBytes(196, 168, 112), Color::fromBytes(110, 76, 44), kGold, false},
    {"Traffic", Color::fromBytes(40, 50, 96), Color::fromBytes(220, 236, 60), kSilver, true},
};

struct Face {
    const char* name;
    Color skin;
    Color hair;
    enum class Top { Cap, CrewCut, Curls, Bald } top;
    bool moustache;
    bool beard;
};

constexpr Face kFaces[] = {
    {"CapFair", Color::fromBytes(242, 202, 170), Color::fromBytes(80, 56, 40), Face::Top::Cap, false, false},
    {"CrewCutBrown", Color::fromBytes(168, 112, 76), Color::fromBytes(24, 20, 20), Face::Top::CrewCut, false, false},
    {"GingerMoustache", Color::fromBytes(226, 180, 142), Color::fromBytes(196, 96, 40), Face::Top::Curls, true, false},
    {"BaldBeard", Color::fromBytes(112, 72, 52), Color::fromBytes(50, 44, 42), Face::Top::Bald, false, true},
};

}  // namespace game::cop_wardrobe
