/*
 * Fills the common popup frame with what a bonus needs: a symbol in a ring, a message and an empty
 * strip for buttons. The result holds plain pointers to objects under the frame's root, so they
 * are good only while that popup exists.
 */
#include "scene/BonusPopupLayout.hpp"

#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "scene/OverlayLayout.hpp"
#include "scene/PopupLayout.hpp"
#include "scene/ShapeKit.hpp"
#include "ui/PopUp.hpp"

namespace game {

BonusPopupLayout BonusPopupLayout::build(const OverlayLayout& popups, const std::string& name, const std::string& title,
                                         const std::string& symbol, const std::string& message, engine::Color accent) {
    BonusPopupLayout parts;
    const PopupLayout frame = PopupLayout::build(popups, name, {440.0f, 500.0f}, title);
    parts.root = frame.root;
    parts.close = frame.close;
    const OverlayLayout panel = popups.under(frame.panel->object());
    engine::Image& ring = panel.panel("Symbol", Place::top(92.0f, {120.0f, 120.0f}),
                                      {accent, 60.0f, ShapeKit::shade(accent, 1.6f), 5.0f});
    panel.under(ring.object()).label("Glyph", Place::fill(14.0f), symbol, 60, engine::Color::white());
    parts.message = &panel.label("Message", Place::top(226.0f, {380.0f, 96.0f}), message, 30, PopupLayout::ink,
                                 engine::HorizontalAlignment::Center, false);
    // Measured from the top of the 500 high panel, the message ends at 226 + 96 = 322 and this
    // strip begins at 500 - 24 - 92 = 384, which leaves 62 between them.
    parts.actions = &panel.box("Actions", Place::bottom(24.0f, {392.0f, 92.0f})).object();
    parts.root->addComponent<PopUp>();
    return parts;
}

}  // namespace game
