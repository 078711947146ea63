/*
 * Turns the descriptions Place and PanelLook into scene objects with widgets and graphics. Every
 * element starts in box(), which creates the object under the layout's parent and positions it;
 * panel() and label() add a graphic to such a box, and bar(), button() and pointingHand() are put
 * together from panels. Nesting goes through under(), which gives a layout for the same scene with
 * another parent. A layout holds just two pointers, so the scene and the parent must outlive its
 * use.
 */
#include "layouts/OverlayLayout.hpp"

#include <algorithm>

#include "core/Palette.hpp"
#include "figures/TutorialHint.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

using engine::Color;

void place(engine::Widget& widget, const Place& where) {
    widget.anchorMin = where.anchor;
    // An element that is not stretched gets the same point for both anchors, whatever its
    // anchorMax holds, so that its size counts as plain pixels.
    widget.anchorMax = where.stretched ? where.anchorMax : where.anchor;
    widget.pivot = where.pivot;
    widget.offset = where.offset;
    widget.size = where.size;
}

void dress(engine::Image& image, const PanelLook& look) {
    image.color = look.fill;
    image.cornerRadius = look.cornerRadius;
    // Without an edge colour the image's outline is left as it was, and edgeWidth has no effect.
    if (look.edge) image.outline = engine::Image::Outline{*look.edge, look.edgeWidth};
}

}  // namespace

engine::Widget& OverlayLayout::box(const std::string& name, const Place& where, bool active) const {
    engine::SceneObject& object = scene_->createObject(name, parent_);
    auto& widget = object.addComponent<engine::Widget>();
    place(widget, where);
    object.setActive(active);
    return widget;
}

engine::Image& OverlayLayout::panel(const std::string& name, const Place& where, const PanelLook& look) const {
    auto& image = box(name, where).object().addComponent<engine::Image>();
    dress(image, look);
    return image;
}

engine::Image& OverlayLayout::bar(const std::string& name, const Place& where, Color track, Color fill,
                                  bool vertical) const {
    // Half the shorter side gives round ends: a 200 x 20 bar gets a radius of 10. A stretched
    // bar's size is only its growth, zero or even negative, so it says nothing of the real
    // thickness and the corners stay square.
    const float radius = 0.5f * std::min(where.size.x, where.size.y);
    engine::Image& back = panel(name, where, {track, where.stretched ? 0.0f : radius});
    back.raycastTarget = false;
    engine::Image& filling = under(back.object()).panel("Filling", Place::fill(), {fill, back.cornerRadius});
    filling.raycastTarget = false;
    filling.fillMethod = vertical ? engine::Image::FillMethod::Vertical : engine::Image::FillMethod::Horizontal;
    filling.fillAmount = 0.0f;
    // The caller gets the filling, whose fillAmount drives the bar and starts at empty; the track
    // is its parent object.
    return filling;
}

engine::Text& OverlayLayout::label(const std::string& name, const Place& where, const std::string& text, int fontSize,
                                   Color color, engine::HorizontalAlignment alignment, bool bold) const {
    auto& label = box(name, where).object().addComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    // The lower limit never exceeds the asked size: a label of 28 may shrink to 12, one of 10
    // stays at 10.
    label.minFontSize = std::min(fontSize, 12);
    label.bold = bold;
    label.color = color;
    label.alignment = alignment;
    return label;
}

engine::Button& OverlayLayout::button(const std::string& name, const Place& where, const PanelLook& look,
                                      const std::string& caption, int fontSize, Color ink) const {
    engine::Image& face = panel(name, where, look);
    auto& button = face.object().addComponent<engine::Button>();
    button.pressedColor = palette::ButtonPressed;
    button.disabledColor = palette::ButtonDisabled;
    // With an empty caption there is no "Caption" child, and fontSize and ink go unused.
    if (!caption.empty()) under(face.object()).label("Caption", Place::fill(6.0f), caption, fontSize, ink);
    return button;
}

// The same gloved hand as the tutorial's hand in the building, drawn with rounded boxes.
engine::SceneObject& OverlayLayout::pointingHand(const std::string& name, glm::vec2 anchor, glm::vec2 offset) const {
    // The pivot lies 0.35 x 46, about 16 pixels, from the left and at the very top, where the
    // finger (centre 16, 18, height 36) has its tip. Changing the finger or the size means
    // changing the pivot too.
    constexpr glm::vec2 size{46.0f, 70.0f};
    // Built hidden, so the caller has to activate it.
    engine::Widget& hand = box(name, Place::at(anchor, {0.35f, 1.0f}, offset, size), false);
    const OverlayLayout inside = under(hand.object());
    const PanelLook glove{palette::Glove, 7.0f, palette::GloveEdge, 2.5f};
    // Takes a piece's centre measured right and down from the hand's top-left corner; y is negated
    // because overlay offsets grow upwards.
    auto piece = [&](const char* part, glm::vec2 at, glm::vec2 pieceSize, const PanelLook& look) {
        inside.panel(part, Place::at({0.0f, 1.0f}, {0.5f, 0.5f}, {at.x, -at.y}, pieceSize), look).raycastTarget = false;
    };
    // The order matters, as later pieces cover earlier ones: the palm hides the thumb's inner
    // side, and the cuff the palm's lower edge.
    piece("Thumb", {8.0f, 40.0f}, {14.0f, 20.0f}, glove);
    piece("Palm", {22.0f, 46.0f}, {30.0f, 30.0f}, glove);
    piece("Finger", {16.0f, 18.0f}, {12.0f, 36.0f}, glove);
    piece("Knuckles", {28.0f, 30.0f}, {18.0f, 10.0f}, {palette::Glove, 4.0f, palette::GloveEdge, 2.0f});
    piece("Cuff", {22.0f, 64.0f}, {32.0f, 12.0f}, {palette::Cuff, 3.0f, palette::GloveEdge, 2.0f});
    return hand.object();
}

}  // namespace game
