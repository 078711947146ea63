/*
 * Draws one window into a group set above the floor, so that each style can place its shapes
 * around (0, 0). A style works from the wall towards the viewer: frame, glass with its view, bars,
 * then blinds, cloth or planks, and, except for the curtains, a sill last. addNight paints the
 * view for every style but the boarded one, and its lean argument varies the skyline from style to
 * style.
 */
#include "figures/WindowFigure.hpp"

#include "core/Palette.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kMiddle = 1.22f;  // the glass's middle above the floor
constexpr glm::vec2 kGlass{0.96f, 0.86f};

// The night outside, behind the glass: a glow over the city and two dark towers, one lit room.
void addNight(ShapeKit& window, glm::vec2 glass, float lean) {
    // Places and sizes are shares of the glass, so the view fits panes of different shapes. The
    // glow and both towers end at -0.5 of its height, exactly on the lower edge.
    window.rect("Glass", {0.0f, 0.0f}, glass, palette::NightGlass);
    window.rect("CityGlow", {0.0f, -0.35f * glass.y}, {glass.x, 0.3f * glass.y}, palette::CityGlow);
    // A positive lean moves this tower right and the other one left, narrowing the gap; a negative
    // one widens it. With the arched glass, 0.8 wide and a lean of 0.05, their middles are at
    // -0.11 and 0.126.
    window.rect("Skyline", {-0.2f * glass.x + lean, -0.36f * glass.y}, {0.2f * glass.x, 0.28f * glass.y},
                palette::WindowSkyline);
    window.rect("Skyline", {0.22f * glass.x - lean, -0.3f * glass.y}, {0.27f * glass.x, 0.4f * glass.y},
                palette::WindowSkyline);
    // Shares the right-hand tower's x, lean included, so the lit room stays inside it.
    window.rect("LitWindow", {0.22f * glass.x - lean, -0.23f * glass.y}, {0.04f, 0.04f}, palette::LitWindow);
    window.circle("Star", {-0.3f * glass.x + lean, 0.32f * glass.y}, 0.018f, palette::WindowStar);
}

void addSill(ShapeKit& window, float width, float bottom, Color color) {
    // Here bottom is the frame's lower edge: at -0.5 the sill spans -0.55 to -0.49, overlapping
    // the frame by 0.01 so that no gap shows, and it sticks out 0.07 on each side.
    window.rect("Sill", {0.0f, bottom - 0.02f}, {width + 0.14f, 0.06f}, ShapeKit::shade(color, 1.1f));
}

void paned(ShapeKit& window) {
    window.rect("Frame", {0.0f, 0.0f}, {1.1f, 1.0f}, palette::WindowFrame, 0.03f);
    addNight(window, kGlass, 0.0f);
    window.circle("Star", {0.25f, 0.17f}, 0.014f, palette::WindowStar);
    window.rect("Mullion", {0.0f, 0.0f}, {0.05f, kGlass.y}, palette::WindowFrame);
    window.rect("Transom", {0.0f, 0.1f}, {kGlass.x, 0.05f}, palette::WindowFrame);
    addSill(window, 1.1f, -0.5f, palette::WindowFrame);
}

// An old building's window with a round top, in dark wood.
void arched(ShapeKit& window) {
    constexpr glm::vec2 glass{0.8f, 0.66f};
    // A circle of radius 0.47 is as wide as the 0.94 frame below it, so the sides run on without a
    // step; the glass matches in the same way with 0.4 and 0.8.
    window.circle("ArchFrame", {0.0f, 0.1f}, 0.47f, palette::WindowDarkFrame);
    window.rect("Frame", {0.0f, -0.1f}, {0.94f, 0.8f}, palette::WindowDarkFrame);
    window.circle("ArchGlass", {0.0f, 0.1f}, 0.4f, palette::NightGlass);
    // addNight draws around its kit's origin, so this group is what lowers the view by 0.12, under
    // the arch.
    ShapeKit low = window.group("Lower", {0.0f, -0.12f});
    addNight(low, glass, 0.05f);
    window.rect("Mullion", {0.0f, 0.0f}, {0.05f, 1.0f}, palette::WindowDarkFrame);
    window.rect("Transom", {0.0f, 0.1f}, {0.86f, 0.05f}, palette::WindowDarkFrame);
    addSill(window, 0.94f, -0.5f, palette::WindowDarkFrame);
}

// Office blinds let half way down, their slats catching the room's light.
void blinds(ShapeKit& window) {
    window.rect("Frame", {0.0f, 0.0f}, {1.16f, 1.0f}, palette::BlindsFrame, 0.02f);
    addNight(window, kGlass, -0.08f);
    window.rect("Headrail", {0.0f, 0.45f}, {1.02f, 0.07f}, ShapeKit::shade(palette::BlindSlat, 0.8f));
    for (int i = 0; i < 7; ++i) {
        // Slats are 0.07 apart and 0.045 high, so 0.025 of night shows between two of them. The
        // seventh sits at -0.04, shaded to 0.82.
        const float y = 0.38f - 0.07f * static_cast<float>(i);
        window.rect("Slat", {0.0f, y}, {0.98f, 0.045f},
                    ShapeKit::shade(palette::BlindSlat, 1.0f - 0.03f * static_cast<float>(i)));
    }
    window.line("Cord", {{0.44f, 0.42f}, {0.44f, -0.2f}}, 0.012f, palette::BlindCord);
    addSill(window, 1.16f, -0.5f, palette::BlindsSill);
}

// Heavy drapes drawn aside, a rod above them.
void curtains(ShapeKit& window) {
    window.rect("Frame", {0.0f, 0.0f}, {1.06f, 0.96f}, palette::WindowFrame, 0.02f);
    addNight(window, {0.94f, 0.84f}, 0.1f);
    window.rect("Mullion", {0.0f, 0.0f}, {0.04f, 0.84f}, palette::WindowFrame);
    const Color fold = ShapeKit::shade(palette::CurtainCloth, 0.75f);
    // The inner edge runs from 0.32 at the top to 0.56 at the hem, opening the view downwards. The
    // hem at -0.62 hangs below the frame's edge at -0.48, where other styles have their sill.
    window.polygon("DrapeLeft", {{-0.74f, 0.56f}, {-0.32f, 0.56f}, {-0.56f, -0.62f}, {-0.78f, -0.62f}},
                   palette::CurtainCloth);
    window.bar("FoldLeft", {-0.56f, 0.5f}, {-0.66f, -0.58f}, 0.05f, 0.07f, fold);
    window.polygon("DrapeRight", {{0.32f, 0.56f}, {0.74f, 0.56f}, {0.78f, -0.62f}, {0.56f, -0.62f}},
                   palette::CurtainCloth);
    window.bar("FoldRight", {0.56f, 0.5f}, {0.66f, -0.58f}, 0.05f, 0.07f, fold);
    window.rect("Valance", {0.0f, 0.54f}, {1.5f, 0.14f}, ShapeKit::shade(palette::CurtainCloth, 0.9f), 0.04f);
    window.rect("Rod", {0.0f, 0.62f}, {1.62f, 0.035f}, palette::CurtainRod);
}

// Nailed shut from the inside when the dead came.
void boarded(ShapeKit& window) {
    window.rect("Frame", {0.0f, 0.0f}, {1.1f, 1.0f}, palette::WindowFrame, 0.03f);
    window.rect("Glass", {0.0f, 0.0f}, kGlass, palette::BoardedGlass);
    window.polygon("Crack", {{-0.3f, 0.43f}, {-0.22f, 0.43f}, {0.12f, -0.1f}, {0.06f, -0.1f}},
                   palette::BoardedGlassCrack);
    window.bar("Plank", {-0.62f, 0.18f}, {0.62f, 0.34f}, 0.16f, 0.16f, palette::BoardPlank);
    window.bar("Plank", {-0.62f, -0.24f}, {0.62f, 0.02f}, 0.15f, 0.15f, ShapeKit::shade(palette::BoardPlank, 0.85f));
    window.bar("Plank", {-0.5f, -0.4f}, {0.5f, 0.4f}, 0.13f, 0.13f, ShapeKit::shade(palette::BoardPlank, 1.1f));
    // Both nails belong to the first plank, which climbs to the right: its middle is at about 0.19
    // where x is -0.52 and 0.33 where x is 0.52.
    for (float x : {-0.52f, 0.52f}) window.circle("Nail", {x, x < 0.0f ? 0.2f : 0.32f}, 0.02f, palette::DarkGrey);
    addSill(window, 1.1f, -0.5f, palette::WindowFrame);
}

// A roller blind pulled almost down, glowing with the lamp behind it.
void litBlind(ShapeKit& window) {
    window.rect("Frame", {0.0f, 0.0f}, {1.1f, 1.0f}, palette::LitBlindFrame, 0.03f);
    addNight(window, kGlass, 0.06f);
    // Covers -0.23 to 0.43, leaving the lowest 0.2 of the glass for the night to show.
    window.rect("Blind", {0.0f, 0.1f}, {0.94f, 0.66f}, palette::LitBlind);
    window.rect("BlindShade", {0.0f, -0.2f}, {0.94f, 0.06f}, palette::LitBlindShade);
    window.rect("Roller", {0.0f, 0.43f}, {1.0f, 0.06f}, palette::BlindRoller, 0.03f);
    window.line("PullCord", {{0.0f, -0.23f}, {0.0f, -0.33f}}, 0.012f, palette::BlindPullCord);
    window.circle("PullRing", {0.0f, -0.35f}, 0.03f, palette::BlindPullCord);
    addSill(window, 1.1f, -0.5f, palette::LitBlindFrame);
}

// Two tall narrow panes, as a stairwell or an old office has them.
void twin(ShapeKit& window) {
    for (float x : {-0.3f, 0.3f}) {
        ShapeKit pane = window.group("Pane", {x, 0.02f});
        pane.rect("Frame", {0.0f, 0.0f}, {0.48f, 1.08f}, palette::WindowFrame, 0.02f);
        // The pane's own x gives the lean, -0.03 on the left and 0.03 on the right, so the two
        // views differ.
        addNight(pane, {0.38f, 0.98f}, x * 0.1f);
        pane.rect("Transom", {0.0f, 0.2f}, {0.38f, 0.04f}, palette::WindowFrame);
    }
    addSill(window, 1.14f, -0.52f, palette::WindowFrame);
}

}  // namespace

void WindowFigure::build(ShapeKit& kit, Kind kind) {
    ShapeKit window = kit.group("Window", {0.0f, kMiddle});
    // There is no default: a Kind added to the header needs its case here, or it yields an empty
    // group.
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
