/*
 * Builds the popups' common frame, the message screens made from it, and veils with a clear hole.
 * buildScreen() calls build() and fills the panel it gets back, so a change to the frame shows in
 * both. Popup roots start hidden and have to be activated by their owner, while a veil is active
 * as soon as it is built. Nothing here attaches an action to a button.
 */
#include "layouts/PopupLayout.hpp"

#include "core/Palette.hpp"
#include "figures/ShapeKit.hpp"
#include "layouts/OverlayLayout.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tutorial/ModalScreen.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kCloseSize = 56.0f;

}  // namespace

// The backdrop is added before the panel so that it lies beneath it, and both hang under the root,
// so switching the root shows or hides the whole popup.
PopupLayout PopupLayout::build(const OverlayLayout& popups, const std::string& name, glm::vec2 panelSize,
                               const std::string& title) {
    PopupLayout parts;
    engine::Widget& root = popups.box(name, Place::fill(), false);
    parts.root = &root.object();
    root.object().addComponent<ModalScreen>();  // the lessons' hints wait behind it
    const OverlayLayout inside = popups.under(root.object());
    inside.panel("Backdrop", Place::fill(), {palette::PopupBackdrop});
    parts.panel = &inside.panel("Panel", Place::centred({0.0f, 0.0f}, panelSize), panelLook);
    const OverlayLayout onPanel = inside.under(parts.panel->object());
    // The close button reaches 14 + 56 = 70 pixels in from the right edge. The title gives up 78
    // on both sides, which keeps it centred and 8 pixels clear of the button: a 480 pixel panel
    // leaves it 324.
    parts.title = &onPanel.label("Title", Place::top(22.0f, {panelSize.x - 2.0f * (kCloseSize + 22.0f), 52.0f}), title,
                                 40, palette::Ink);
    parts.close =
        &onPanel.button(closeName, Place::topRight(14.0f, 14.0f, {kCloseSize, kCloseSize}), quietLook, "\u2715", 30);
    return parts;
}

OverlayLayout PopupLayout::buildScreen(const OverlayLayout& popups, const std::string& name, glm::vec2 size,
                                       const std::string& title, const std::string& symbol, Color accent,
                                       const std::string& message, engine::SceneObject*& root) {
    const PopupLayout frame = build(popups, name, size, title);
    root = frame.root;
    // The button is hidden, not removed, and the title keeps its narrower width.
    frame.close->object().setActive(false);
    const OverlayLayout panel = popups.under(frame.panel->object());
    // A radius of 52 on a 104 pixel square makes a circle. It spans 86 to 190 pixels from the
    // panel's top, under the title's end at 74, and the message takes 204 to 340, so the caller's
    // buttons belong below 340.
    engine::Image& ring = panel.panel("Symbol", Place::top(86.0f, {104.0f, 104.0f}),
                                      {accent, 52.0f, ShapeKit::shade(accent, 1.6f), 5.0f});
    panel.under(ring.object()).label("Glyph", Place::fill(12.0f), symbol, 56, Color::white());
    panel.label("Message", Place::top(204.0f, {size.x - 48.0f, 136.0f}), message, 26, palette::Ink,
                engine::HorizontalAlignment::Center, false);
    return panel;
}

engine::SceneObject& PopupLayout::veilAround(const OverlayLayout& parent, const std::string& name,
                                             const engine::Rect& hole, Color color, bool stopsPresses) {
    engine::Widget& veil = parent.box(name, Place::fill());
    const OverlayLayout pieces = parent.under(veil.object());
    const float left = hole.x, right = hole.x + hole.width, bottom = hole.y, top = hole.y + hole.height;
    for (engine::Image* piece : {&pieces.panel("Left", Place::span({0.0f, 0.0f}, {left, 1.0f}), {color}),
                                 &pieces.panel("Right", Place::span({right, 0.0f}, {1.0f, 1.0f}), {color}),
                                 &pieces.panel("Below", Place::span({left, 0.0f}, {right, bottom}), {color}),
                                 &pieces.panel("Above", Place::span({left, top}, {right, 1.0f}), {color}),
                                 &pieces.panel("Hole", Place::span({left, bottom}, {right, top}), {Color::clear()})}) {
        // The clear "Hole" piece is there for this flag alone: it draws nothing, but can stop
        // presses inside the hole.
        piece->raycastTarget = stopsPresses;
    }
    return veil.object();
}

}  // namespace game
