#include "layouts/WelcomeBackPopupLayout.hpp"

#include "core/Palette.hpp"
#include "layouts/OverlayLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/PopUp.hpp"

namespace game {

WelcomeBackPopupLayout WelcomeBackPopupLayout::build(const OverlayLayout& popups) {
    WelcomeBackPopupLayout parts;
    const PopupLayout frame = PopupLayout::build(popups, "WelcomeBackPopUp", {460.0f, 340.0f}, "WELCOME BACK");
    parts.root = frame.root;
    // One way out: OK.
    frame.close->object().setActive(false);
    const OverlayLayout panel = popups.under(frame.panel->object());
    // Two lines at 28 px; a long absence or a large amount shrinks the text rather than spills.
    parts.message = &panel.label("Message", Place::top(100.0f, {410.0f, 110.0f}), "", 28, palette::Ink,
                                 engine::HorizontalAlignment::Center, false);
    constexpr glm::vec2 button{190.0f, 84.0f};
    parts.ok = &panel.button(okName, Place::at({0.0f, 0.0f}, {0.0f, 0.0f}, {28.0f, 28.0f}, button),
                             PopupLayout::quietLook, "OK", 32);
    parts.doubleIt = &panel.button(doubleName, Place::at({1.0f, 0.0f}, {1.0f, 0.0f}, {-28.0f, 28.0f}, button),
                                   PopupLayout::goLook, "\u25B6 x2", 32);
    // A press on any part of it without a button of its own reaches this one.
    parts.dismiss = &parts.root->addComponent<engine::Button>();
    parts.root->addComponent<PopUp>();
    return parts;
}

}  // namespace game
