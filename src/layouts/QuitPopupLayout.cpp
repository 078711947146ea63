/*
 * Lays out the quit popup and hands back pointers to the parts that other code needs. The shared
 * popup frame comes first and supplies the root, the panel and the close button. The message and
 * the two buttons then go under that panel, and the components that give the popup its behaviour
 * go on the root last.
 */
#include "layouts/QuitPopupLayout.hpp"

#include "core/Palette.hpp"
#include "layouts/OverlayLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/PopUp.hpp"
#include "ui/Quitter.hpp"

namespace game {

QuitPopupLayout QuitPopupLayout::build(const OverlayLayout& popups) {
    QuitPopupLayout parts;
    const PopupLayout frame = PopupLayout::build(popups, "QuitPopUp", {440.0f, 360.0f}, "LEAVE?");
    parts.root = frame.root;
    parts.close = frame.close;
    const OverlayLayout panel = popups.under(frame.panel->object());
    panel.label("Message", Place::top(96.0f, {380.0f, 120.0f}),
                "Your building is saved.\nThe cops hold the line\nwhile you are away.", 28, palette::SoftInk,
                engine::HorizontalAlignment::Center, false);
    // STAY and QUIT hang from opposite bottom corners: 440 - 2 * (28 + 180) leaves 24 between
    // them.
    parts.stay = &panel.button("Stay", Place::at({0.0f, 0.0f}, {0.0f, 0.0f}, {28.0f, 28.0f}, {180.0f, 84.0f}),
                               PopupLayout::calmLook, "STAY", 32);
    parts.quit = &panel.button("Quit", Place::at({1.0f, 0.0f}, {1.0f, 0.0f}, {-28.0f, 28.0f}, {180.0f, 84.0f}),
                               PopupLayout::stopLook, "QUIT", 32);
    // Added hidden, so that the game is saved when the popup opens and not now.
    parts.root->addComponent<PopUp>();
    parts.quitter = &parts.root->addComponent<Quitter>();
    return parts;
}

}  // namespace game
