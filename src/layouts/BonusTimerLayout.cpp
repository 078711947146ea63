/*
 * Assembles one HUD bonus tile and returns pointers to the pieces that change at run time. The
 * icon button carries two stacked faces with the same symbol and caption, one dim and one lit, so
 * the bonus's state shows by toggling objects rather than recolouring. The tile is built in its
 * off state, and nothing here ticks: whoever holds the pointers drives it.
 */
#include "layouts/BonusTimerLayout.hpp"

#include "core/Palette.hpp"
#include "figures/ShapeKit.hpp"
#include "layouts/HudLayout.hpp"
#include "layouts/OverlayLayout.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

using engine::Color;

// The bar and the time are placed from this size: the bar spans x 76 to 84, the time y 74 to 100.
constexpr glm::vec2 kIcon{72.0f, 72.0f};

// The icon's symbol over its caption ("x2").
void drawIcon(const OverlayLayout& look, const std::string& symbol, const std::string& caption, Color ink) {
    look.label("Symbol", Place::top(4.0f, {64.0f, 40.0f}), symbol, 34, ink);
    look.label("Caption", Place::bottom(4.0f, {64.0f, 26.0f}), caption, 22, ink);
}

}  // namespace

BonusTimerLayout BonusTimerLayout::build(const OverlayLayout& hud, const std::string& name, const Place& place,
                                         const std::string& symbol, const std::string& caption, Color accent) {
    BonusTimerLayout parts;
    engine::Widget& piece = hud.box(name, place);
    parts.button = &piece.object();
    const OverlayLayout inside = hud.under(piece.object());

    engine::Button& icon = inside.button("Icon", Place::topLeft(0.0f, 0.0f, kIcon), HudLayout::tileLook);
    parts.press = &icon;
    const OverlayLayout face = inside.under(icon.object());
    // A clear panel used purely as a holder, so that the dim symbol and caption switch as one
    // object.
    engine::Image& inactive = face.panel("Inactive", Place::fill(), {Color::clear()});
    inactive.raycastTarget = false;
    drawIcon(face.under(inactive.object()), symbol, caption, palette::BonusTimerDimInk);
    parts.inactive = &inactive.object();
    engine::Image& active =
        face.panel("Active", Place::fill(3.0f), {accent, 13.0f, ShapeKit::shade(accent, 1.5f), 2.0f});
    active.raycastTarget = false;
    drawIcon(face.under(active.object()), symbol, caption, Color::white());
    parts.active = &active.object();
    active.object().setActive(false);

    parts.durationImage = &inside.bar("DurationBar", Place::topLeft(kIcon.x + 4.0f, 0.0f, {8.0f, kIcon.y}),
                                      palette::BonusTimerTrack, accent, true);
    // Starting at -6 and 96 wide, it is centred on x 42, the middle of icon and bar together.
    parts.duration = &inside.label("Duration", Place::topLeft(-6.0f, kIcon.y + 2.0f, {kIcon.x + 24.0f, 26.0f}), "00:00",
                                   22, Color::white());
    parts.duration->object().setActive(false);
    return parts;
}

}  // namespace game
