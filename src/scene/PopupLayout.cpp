/*
 * Builds the frame shared by popups, and a veil with a hole in it. In build each layer is made
 * under the one before: root, then backdrop and panel, then title and close button on the panel.
 * The caller gets pointers to the root, panel, title and close button to fill in and wire up.
 */
#include "scene/PopupLayout.hpp"

#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "scene/OverlayLayout.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kCloseSize = 56.0f;

}  // namespace

PopupLayout PopupLayout::build(const OverlayLayout& popups, const std::string& name, glm::vec2 panelSize,
                               const std::string& title) {
    PopupLayout parts;
    engine::Widget& root = popups.box(name, Place::fill(), false);
    parts.root = &root.object();
    const OverlayLayout inside = popups.under(root.object());
    inside.panel("Backdrop", Place::fill(), {backdrop});
    parts.panel = &inside.panel("Panel", Place::centred({0.0f, 0.0f}, panelSize), panelLook);
    const OverlayLayout onPanel = inside.under(parts.panel->object());
    // The width gives up 56 + 22 = 78 on both sides, so a 600-wide panel leaves a 444-wide title;
    // the close button takes 14 + 56 = 70 on the right.
    parts.title = &onPanel.label("Title", Place::top(22.0f, {panelSize.x - 2.0f * (kCloseSize + 22.0f), 52.0f}), title,
                                 40, ink);
    parts.close = &onPanel.button(closeName, Place::topRight(14.0f, 14.0f, {kCloseSize, kCloseSize}), quietLook,
                                  "\u2715", 30);
    return parts;
}

engine::SceneObject& PopupLayout::veilAround(const OverlayLayout& parent, const std::string& name,
                                             const engine::Rect& hole, Color color, bool stopsPresses) {
    engine::Widget& veil = parent.box(name, Place::fill());
    const OverlayLayout pieces = parent.under(veil.object());
    const float left = hole.x, right = hole.x + hole.width, bottom = hole.y, top = hole.y + hole.height;
    // Left and Right run the full height while Below and Above span only the hole's width, so no
    // two pieces overlap and a translucent colour isn't laid on twice.
    for (engine::Image* piece : {&pieces.panel("Left", Place::span({0.0f, 0.0f}, {left, 1.0f}), {color}),
                                 &pieces.panel("Right", Place::span({right, 0.0f}, {1.0f, 1.0f}), {color}),
                                 &pieces.panel("Below", Place::span({left, 0.0f}, {right, bottom}), {color}),
                                 &pieces.panel("Above", Place::span({left, top}, {right, 1.0f}), {color}),
                                 &pieces.panel("Hole", Place::span({left, bottom}, {right, top}), {Color::clear()})}) {
        // This includes the clear Hole piece, so stopsPresses also decides whether presses inside
        // the hole are caught.
        piece->raycastTarget = stopsPresses;
    }
    return veil.object();
}

}  // namespace game
