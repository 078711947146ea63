#include "layouts/EventReminderLayout.hpp"

#include "core/Palette.hpp"
#include "figures/ShapeKit.hpp"
#include "layouts/OverlayLayout.hpp"
#include "platform/base/Color.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

using engine::Color;

constexpr glm::vec2 kSize{364.0f, 72.0f};  // pixels, in the bottom band

}  // namespace

EventReminderLayout EventReminderLayout::build(const OverlayLayout& hud) {
    EventReminderLayout parts;
    // In the bottom band, left of the floor buttons: the player scrolled up reads it without it
    // hiding a floor, and the floor-down button is right beside it.
    engine::Widget& root = hud.box("EventReminder", Place::at({0.0f, 0.0f}, {0.0f, 0.0f}, {12.0f, 7.0f}, kSize), false);
    parts.root = &root.object();
    const OverlayLayout inside = hud.under(root.object());
    engine::Image& banner =
        inside.panel("Banner", Place::fill(),
                     {palette::EventReminderAlarm, 18.0f, ShapeKit::shade(palette::EventReminderAlarm, 1.5f), 3.0f});
    banner.raycastTarget = false;
    const OverlayLayout onBanner = inside.under(banner.object());
    onBanner.label("Arrow", Place::at({0.0f, 0.5f}, {0.0f, 0.5f}, {4.0f, 0.0f}, {36.0f, 56.0f}), "\u25BC", 34,
                   palette::EventReminderArrow);
    constexpr glm::vec2 line{kSize.x - 44.0f, 30.0f};
    onBanner.label("Call", Place::at({1.0f, 1.0f}, {1.0f, 1.0f}, {-8.0f, -5.0f}, line), "HELP! A CIVILIAN IS CHASED",
                   20, Color::white());
    onBanner.label("Where", Place::at({1.0f, 0.0f}, {1.0f, 0.0f}, {-8.0f, 6.0f}, {line.x, 26.0f}),
                   "Scroll down to the street and snipe!", 17, Color::white(), engine::HorizontalAlignment::Center,
                   false);
    return parts;
}

}  // namespace game
