#pragma once
#include "core/Palette.hpp"
#include "platform/base/Color.hpp"

namespace game::cop_wardrobe {

// What a cop may wear, in the order the dressing counts them: the side view (CopFigure) and the
// view from above (TopDownCopFigure) draw the same men from these.

using engine::Color;

struct Uniform {
    const char* name;
    Color shirt;
    Color trim;  // collar, tie, vest
    Color badge;
    bool vest;  // a tactical vest over the shirt
};

constexpr Uniform kUniforms[] = {
    {"Patrol", palette::PatrolShirt, palette::PatrolTrousers, palette::Silver, false},
    {"Swat", palette::DarkMetal, palette::SwatTrousers, palette::Silver, true},
    {"Sheriff", palette::SheriffShirt, palette::SheriffTrousers, palette::Gold, false},
    {"Traffic", palette::TrafficShirt, palette::TrafficVest, palette::Silver, true},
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
    {"CapFair", palette::FairSkin, palette::FairHair, Face::Top::Cap, false, false},
    {"CrewCutBrown", palette::BrownSkin, palette::NearBlack, Face::Top::CrewCut, false, false},
    {"GingerMoustache", palette::GingerSkin, palette::GingerHair, Face::Top::Curls, true, false},
    {"BaldBeard", palette::DarkSkin, palette::DarkHair, Face::Top::Bald, false, true},
};

}  // namespace game::cop_wardrobe
