#include "figures/WindowFigure.hpp"

#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "figures/ShapeKit.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kMiddle = 1.22f;  // the glass's middle above the floor
constexpr glm::vec2 kGlass{0.96f, 0.86f};
constexpr Color kFrame = Color::fromBytes(150, 142, 132);
constexpr Color kDarkFrame = Color::fromBytes(92, 70, 56);
constexpr Color kNightGlass = Color::fromBytes(26, 36, 74);
constexpr Color kCityGlow = Color::fromBytes(70, 58, 96);
constexpr Color kSkyline = Color::fromBytes(22, 20, 34);
constexpr Color kLitWindow = Color::fromBytes(250, 210, 120);
constexpr Color kStar = Color::fromBytes(230, 230, 255);

// The night outside, behind the glass: a glow over the city and two dark towers, one lit room.
void addNight(ShapeKit& window, glm::vec2 glass, float lean) {
    window.rect("Glass", {0.0f, 0.0f}, glass, kNightGlass);
    window.rect("CityGlow", {0.0f, -0.35f * glass.y}, {glass.x, 0.3f * glass.y}, kCityGlow);
    window.rect("Skyline", {-0.2f * glass.x + lean, -0.36f * glass.y}, {0.2f * glass.x, 0.28f * glass.y}, kSkyline);
    window.rect("Skyline", {0.22f * glass.x - lean, -0.3f * glass.y}, {0.27f * glass.x, 0.4f * glass.y}, kSkyline);
    window.rect("LitWindow", {0.22f * glass.x - lean, -0.23f * glass.y}, {0.04f, 0.04f}, kLitWindow);
    window.circle("Star", {-0.3f * glass.x + lean, 0.32f * glass.y}, 0.018f, kStar);
}

void addSill(ShapeKit& window, float width, float bottom, Color color) {
    window.rect("Sill", {0.0f, bottom - 0.02f}, {width + 0.14f, 0.06f}, ShapeKit::shade(color, 1.1f));
}

void paned(ShapeKit& window) {
    window.rect("Frame", {0.0f, 0.0f}, {1.1f, 1.0f}, kFrame, 0.03f);
    addNight(window, kGlass, 0.0f);
    window.circle("Star", {0.25f, 0.17f}, 0.014f, kStar);
    window.rect("Mullion", {0.0f, 0.0f}, {0.05f, kGlass.y}, kFrame);
    window.rect("Transom", {0.0f, 0.1f}, {kGlass.x, 0.05f}, kFrame);
    addSill(window, 1.1f, -0.5f, kFrame);
}

// An old building's window with a round top, in dark wood.
void arched(ShapeKit& window) {
    constexpr glm::vec2 glass{0.8f, 0.66f};
    window.circle("ArchFrame", {0.0f, 0.1f}, 0.47f, kDarkFrame);
    window.rect("Frame", {0.0f, -0.1f}, {0.94f, 0.8f}, kDarkFrame);
    window.circle("ArchGlass", {0.0f, 0.1f}, 0.4f, kNightGlass);
    ShapeKit low = window.group("Lower", {0.0f, -0.12f});
    addNight(low, glass, 0.05f);
    window.rect("Mullion", {0.0f, 0.0f}, {0.05f, 1.0f}, kDarkFrame);
    window.rect("Transom", {0.0f, 0.1f}, {0.86f, 0.05f}, kDarkFrame);
    addSill(window, 0.94f, -0.5f, kDarkFrame);
}

// Office blinds let half way down, their slats catching the room's light.
void blinds(ShapeKit& window) {
    window.rect("Frame", {0.0f, 0.0f}, {1.16f, 1.0f}, Color::fromBytes(190, 190, 196), 0.02f);
    addNight(window, kGlass, -0.08f);
    constexpr Color slat = Color::fromBytes(214, 210, 196);
    window.rect("Headrail", {0.0f, 0.45f}, {1.02f, 0.07f}, ShapeKit::shade(slat, 0.8f));
    for (int i = 0; i < 7; ++i) {
        const float y = 0.38f - 0.07f * static_cast<float>(i);
        window.rect("Slat", {0.0f, y}, {0.98f, 0.045f}, ShapeKit::shade(slat, 1.0f - 0.03f * static_cast<float>(i)));
    }
    window.line("Cord", {{0.44f, 0.42f}, {0.44f, -0.2f}}, 0.012f, Color::fromBytes(120, 116, 104));
    addSill(window, 1.16f, -0.5f, Color::fromBytes(170, 170, 176));
}

// Heavy drapes drawn aside, a rod above them.
void curtains(ShapeKit& window) {
    window.rect("Frame", {0.0f, 0.0f}, {1.06f, 0.96f}, kFrame, 0.02f);
    addNight(window, {0.94f, 0.84f}, 0.1f);
    window.rect("Mullion", {0.0f, 0.0f}, {0.04f, 0.84f}, kFrame);
    constexpr Color cloth = Color::fromBytes(128, 40, 52);
    const Color fold = ShapeKit::shade(cloth, 0.75f);
    window.polygon("DrapeLeft", {{-0.74f, 0.56f}, {-0.32f, 0.56f}, {-0.56f, -0.62f}, {-0.78f, -0.62f}}, cloth);
    window.bar("FoldLeft", {-0.56f, 0.5f}, {-0.66f, -0.58f}, 0.05f, 0.07f, fold);
    window.polygon("DrapeRight", {{0.32f, 0.56f}, {0.74f, 0.56f}, {0.78f, -0.62f}, {0.56f, -0.62f}}, cloth);
    window.bar("FoldRight", {0.56f, 0.5f}, {0.66f, -0.58f}, 0.05f, 0.07f, fold);
    window.rect("Valance", {0.0f, 0.54f}, {1.5f, 0.14f}, ShapeKit::shade(cloth, 0.9f), 0.04f);
    window.rect("Rod", {0.0f, 0.62f}, {1.62f, 0.035f}, Color::fromBytes(196, 160, 80));
}

// Nailed shut from the inside when the dead came.
void boarded(ShapeKit& window) {
    window.rect("Frame", {0.0f, 0.0f}, {1.1f, 1.0f}, kFrame, 0.03f);
    window.rect("Glass", {0.0f, 0.0f}, kGlass, Color::fromBytes(14, 16, 30));
    window.polygon("Crack", {{-0.3f, 0.43f}, {-0.22f, 0.43f}, {0.12f, -0.1f}, {0.06f, -0.1f}},
                   Color::fromBytes(60, 70, 110));
    constexpr Color plank = Color::fromBytes(118, 88, 60);
    window.bar("Plank", {-0.62f, 0.18f}, {0.62f, 0.34f}, 0.16f, 0.16f, plank);
    window.bar("Plank", {-0.62f, -0.24f}, {0.62f, 0.02f}, 0.15f, 0.15f, ShapeKit::shade(plank, 0.85f));
    window.bar("Plank", {-0.5f, -0.4f}, {0.5f, 0.4f}, 0.13f, 0.13f, ShapeKit::shade(plank, 1.1f));
    for (float x : {-0.52f, 0.52f})
        window.circle("Nail", {x, x < 0.0f ? 0.2f : 0.32f}, 0.02f, Color::fromBytes(40, 40, 44));
    addSill(window, 1.1f, -0.5f, kFrame);
}

// A roller blind pulled almost down, glowing with the lamp behind it.
void litBlind(ShapeKit& window) {
    window.rect("Frame", {0.0f, 0.0f}, {1.1f, 1.0f}, Color::fromBytes(120, 128, 120), 0.03f);
    addNight(window, kGlass, 0.06f);
    window.rect("Blind", {0.0f, 0.1f}, {0.94f, 0.66f}, Color::fromBytes(226, 196, 122));
    window.rect("BlindShade", {0.0f, -0.2f}, {0.94f, 0.06f}, Color::fromBytes(190, 156, 92));
    window.rect("Roller", {0.0f, 0.43f}, {1.0f, 0.06f}, Color::fromBytes(150, 150, 140), 0.03f);
    window.line("PullCord", {{0.0f, -0.23f}, {0.0f, -0.33f}}, 0.012f, Color::fromBytes(90, 80, 60));
    window.circle("PullRing", {0.0f, -0.35f}, 0.03f, Color::fromBytes(90, 80, 60));
    addSill(window, 1.1f, -0.5f, Color::fromBytes(120, 128, 120));
}

// Two tall narrow panes, as a stairwell or an old office has them.
void twin(ShapeKit& window) {
    for (float x : {-0.3f, 0.3f}) {
        ShapeKit pane = window.group("Pane", {x, 0.02f});
        pane.rect("Frame", {0.0f, 0.0f}, {0.48f, 1.08f}, kFrame, 0.02f);
        addNight(pane, {0.38f, 0.98f}, x * 0.1f);
        pane.rect("Transom", {0.0f, 0.2f}, {0.38f, 0.04f}, kFrame);
    }
    addSill(window, 1.14f, -0.52f, kFrame);
}

}  // namespace

void WindowFigure::build(ShapeKit& kit, Kind kind) {
    ShapeKit window = kit.group("Window", {0.0f, kMiddle});
    switch (kind) {
        case Kind::Paned: return paned(window);
        case Kind::Arched: return arched(window);
        case Kind::Blinds: return blinds(window);
        case Kind::Curtains: return curtains(window);
        case Kind::Boarded: return boarded(window);
        case Kind::LitBlind: return litBlind(window);
        case Kind::Twin: return twin(window);
    }
}

}  // namespace game
