/*
 * Lays out the popup for a damaged save inside the shared popup frame. Both texts start empty, and
 * both ways of answering are built here: a box with the two offer buttons, and a single OK. The
 * returned pointers let other code fill in the texts and switch between the two.
 */
#include "layouts/RestoreOfferPopupLayout.hpp"

#include "core/Palette.hpp"
#include "layouts/OverlayLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/PopUp.hpp"

namespace game {

RestoreOfferPopupLayout RestoreOfferPopupLayout::build(const OverlayLayout& popups) {
    RestoreOfferPopupLayout parts;
    const PopupLayout frame = PopupLayout::build(popups, "RestoreOfferPopUp", {480.0f, 560.0f}, "DAMAGED SAVE");
    parts.root = frame.root;
    // The choice is RESTORE or NEW GAME: no third way out.
    frame.close->object().setActive(false);
    const OverlayLayout panel = popups.under(frame.panel->object());
    // Four lines: the news, and where the file is (a long folder shrinks rather than spills).
    parts.message = &panel.label("Message", Place::top(88.0f, {436.0f, 180.0f}), "", 26, palette::Ink,
                                 engine::HorizontalAlignment::Center, false);
    parts.offer = &panel.label("Offer", Place::top(276.0f, {436.0f, 130.0f}), "", 26, palette::MoneyGold,
                               engine::HorizontalAlignment::Center, false);
    // The box lets one setActive call show or hide both offer buttons. Inside it, 436 - 2 * 206
    // leaves 24 between them.
    engine::Widget& buttons = panel.box("OfferButtons", Place::bottom(28.0f, {436.0f, 84.0f}));
    parts.offerButtons = &buttons.object();
    const OverlayLayout row = panel.under(buttons.object());
    parts.restore = &row.button("Restore", Place::at({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {206.0f, 84.0f}),
                                PopupLayout::goLook, "RESTORE", 30);
    parts.newGame = &row.button("NewGame", Place::at({1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {206.0f, 84.0f}),
                                PopupLayout::quietLook, "NEW GAME", 30);
    // OK lies in the same strip as the offer box, 28 up and 84 high, so the two overlap if both
    // are active.
    parts.ok = &panel.button("OK", Place::bottom(28.0f, {200.0f, 84.0f}), PopupLayout::goLook, "OK", 32);
    parts.root->addComponent<PopUp>();
    return parts;
}

}  // namespace game
