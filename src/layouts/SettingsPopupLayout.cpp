/*
 * Lays out the settings popup: three switch rows, two link buttons and, in developer builds, one
 * more button. Each row yields a button and an icon, which go separate ways: the buttons are
 * returned to the caller, while the icons and the two tints go to the SettingsPopup component on
 * the frame's root. The vertical places are fixed numbers, so a new row means moving those below
 * it and changing the panel height.
 */
#include "layouts/SettingsPopupLayout.hpp"

#include <string>

#include "core/Palette.hpp"
#include "layouts/OverlayLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/SettingsPopup.hpp"

namespace game {

namespace {

using engine::Color;
using engine::HorizontalAlignment;

constexpr float kRowWidth = 360.0f;
constexpr float kRowHeight = 88.0f;

// Points at two widgets of one row; the scene objects they belong to are created under the panel.
struct Switch {
    engine::Button* button;
    engine::Image* icon;
};

// A whole row is the switch; its icon tile takes the on or off tint.
Switch switchRow(const OverlayLayout& panel, const char* name, float y, const char* symbol, const char* caption) {
    engine::Button& row = panel.button(name, Place::top(y, {kRowWidth, kRowHeight}),
                                       {palette::NavyDark, 18.0f, palette::SettingsRowEdge, 2.0f});
    const OverlayLayout inside = panel.under(row.object());
    // White, so that the popup's on and off tints are the colours the player sees.
    engine::Image& icon = inside.panel("Icon", Place::topLeft(10.0f, 10.0f, {68.0f, 68.0f}), {Color::white(), 16.0f});
    // The icon takes no presses, so it does not stand in front of the row's button.
    icon.raycastTarget = false;
    inside.under(icon.object()).label("Symbol", Place::fill(6.0f), symbol, 36, Color::white());
    // The caption starts 20 right of the icon tile (10 + 68 + 20 = 98) and ends 12 short of the
    // row's right edge (98 + 250 = 348 of 360).
    inside.label("Caption", Place::topLeft(98.0f, 0.0f, {kRowWidth - 110.0f, kRowHeight}), caption, 32, palette::Ink,
                 HorizontalAlignment::Left);
    return {&row, &icon};
}

}  // namespace

SettingsPopupLayout SettingsPopupLayout::build(const OverlayLayout& popups) {
#ifdef DEADRISE_DEVELOPER_BUILD
    // The extra button ends at 604 + 68 = 672, which leaves the same 32 below it as the shorter
    // panel leaves below the last link (612 - 580).
    constexpr float panelHeight = 704.0f;
#else
    constexpr float panelHeight = 612.0f;
#endif
    SettingsPopupLayout parts;
    const PopupLayout frame = PopupLayout::build(popups, "SettingsPopup", {440.0f, panelHeight}, "SETTINGS");
    parts.close = frame.close;
    const OverlayLayout panel = popups.under(frame.panel->object());

    // Rows start 104 apart: 88 of height and a gap of 16.
    const Switch music = switchRow(panel, "MusicSwitch", 100.0f, "\u266B", "Music");
    const Switch sound = switchRow(panel, "SoundSwitch", 204.0f, "\u25C0)", "Sound");
    parts.music = music.button;
    const Switch notation = switchRow(panel, "NotationSwitch", 308.0f, "e", "Scientific");
    parts.sound = sound.button;
    parts.notation = notation.button;
    parts.privacyPolicy = &panel.button("PrivacyPolicy", Place::top(428.0f, {kRowWidth, 68.0f}), PopupLayout::calmLook,
                                        "Privacy policy", 28);
    parts.termsOfService = &panel.button("TermsOfService", Place::top(512.0f, {kRowWidth, 68.0f}),
                                         PopupLayout::calmLook, "Terms of service", 28);
#ifdef DEADRISE_DEVELOPER_BUILD
    parts.cheat = &panel.button("MoneyShortcut", Place::top(604.0f, {kRowWidth, 68.0f}),
                                {palette::DeveloperShortcut, 20.0f, palette::DeveloperShortcutEdge, 3.0f},
                                "+ $ 1.0M  + 5 levels", 28);
#endif

    // Added hidden: it stops the game's time only while it shows.
    SettingsPopup& logic = frame.root->addComponent<SettingsPopup>();
    // These are the same icons that switchRow made white, ready for the two tints below.
    logic._Music = music.icon;
    logic._Sound = sound.icon;
    logic._Notation = notation.icon;
    logic._active = palette::SwitchOn;
    logic._inactive = palette::SwitchOff;
    parts.popup = &logic;
    return parts;
}

}  // namespace game
