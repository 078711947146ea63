/*
 * Builds the chase reminder as one box, 460 by 170, with a two-line banner at its top and a down
 * arrow at its bottom. Only the root is handed back, so showing or hiding that object covers the
 * whole call.
 */
#include "scene/EventReminderLayout.hpp"

#include "platform/drawing/Color.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "scene/OverlayLayout.hpp"
#include "scene/ShapeKit.hpp"

namespace game {

namespace {

using engine::Color;

constexpr Color kAlarm = Color::fromBytes(214, 84, 40, 235);
constexpr Color kArrow = Color::fromBytes(255, 196, 80);

}  // namespace

EventReminderLayout EventReminderLayout::build(const OverlayLayout& hud) {
    EventReminderLayout parts;
    // Above the floor buttons in the bottom right corner, clear of them.
    engine::Widget& root = hud.box("EventReminder", Place::bottom(112.0f, {460.0f, 170.0f}), false);
    parts.root = &root.object();
    const OverlayLayout inside = hud.under(root.object());
    // The banner takes 92 of the box's 170 units and the arrow 74, which leaves 4 between them; a
    // taller banner needs a taller box.
    engine::Image& banner =
        inside.panel("Banner", Place::top(0.0f, {460.0f, 92.0f}), {kAlarm, 24.0f, ShapeKit::shade(kAlarm, 1.5f), 3.0f});
    // Without this the banner would catch presses meant for the building under it.
    banner.raycastTarget = false;
    const OverlayLayout onBanner = inside.under(banner.object());
    onBanner.label("Call", Place::top(6.0f, {430.0f, 46.0f}), "HELP! A CIVILIAN IS CHASED", 26, Color::white());
    onBanner.label("Where", Place::bottom(8.0f, {430.0f, 32.0f}), "Scroll down to the street and snipe!", 22,
                   Color::white(), engine::HorizontalAlignment::Center, false);
    inside.label("Arrow", Place::bottom(0.0f, {120.0f, 74.0f}), "\u25BC", 56, kArrow);
    return parts;
}

}  // namespace game
