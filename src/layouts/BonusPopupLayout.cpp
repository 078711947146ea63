/*
 * Assembles the popup that offers a bonus, either taken directly or for watching an ad.
 * PopupLayout supplies the titled frame and close button; build then fills its panel from top to
 * bottom with the symbol, the message and a row of two buttons made by offerButton. The returned
 * struct keeps pointers to the pieces, so its holder can change texts or hide buttons without
 * searching the tree.
 */
#include "layouts/BonusPopupLayout.hpp"

#include "core/Palette.hpp"
#include "figures/ShapeKit.hpp"
#include "layouts/OverlayLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/PopUp.hpp"

namespace game {

namespace {

// The two widths must fit the 392 wide action row: 170 and 206 leave a gap of 16 between the
// buttons.
constexpr glm::vec2 kTakeSize{170.0f, 88.0f};
constexpr glm::vec2 kWatchAdSize{206.0f, 88.0f};

// A button with a bold caption over a smaller note of what it gives.
engine::Button& offerButton(const OverlayLayout& actions, const std::string& name, const Place& place, glm::vec2 size,
                            const PanelLook& look, const std::string& caption, const std::string& note,
                            engine::Text*& noteText) {
    engine::Button& button = actions.button(name, place, look);
    const OverlayLayout face = actions.under(button.object());
    face.label("Caption", Place::top(8.0f, {size.x - 16.0f, 40.0f}), caption, 30, engine::Color::white());
    // The note goes back through the reference parameter, since the return value is already the
    // button. In height, 8 + 40 for the caption and 28 + 8 for the note use 84 of the 88, so a
    // taller line would make them overlap.
    noteText = &face.label("Note", Place::bottom(8.0f, {size.x - 16.0f, 28.0f}), note, 22, engine::Color::white());
    return button;
}

}  // namespace

BonusPopupLayout BonusPopupLayout::build(const OverlayLayout& popups, const std::string& name, const std::string& title,
                                         const std::string& symbol, const std::string& message, engine::Color accent,
                                         const std::string& takeNote, const std::string& watchAdNote) {
    BonusPopupLayout parts;
    const PopupLayout frame = PopupLayout::build(popups, name, {440.0f, 500.0f}, title);
    parts.root = frame.root;
    parts.close = frame.close;
    // From here on places are relative to the popup's panel, not to the layer that holds the
    // popups.
    const OverlayLayout panel = popups.under(frame.panel->object());
    engine::Image& ring = panel.panel("Symbol", Place::top(92.0f, {120.0f, 120.0f}),
                                      {accent, 60.0f, ShapeKit::shade(accent, 1.6f), 5.0f});
    panel.under(ring.object()).label("Glyph", Place::fill(14.0f), symbol, 60, engine::Color::white());
    // The symbol ends at 92 + 120 = 212 and the message runs from 226 to 322; the action row
    // starts at 500 - 24 - 92 = 384, so a longer message has some 60 units to grow.
    parts.message = &panel.label("Message", Place::top(226.0f, {380.0f, 96.0f}), message, 30, palette::Ink,
                                 engine::HorizontalAlignment::Center, false);
    parts.actions = &panel.box("Actions", Place::bottom(24.0f, {392.0f, 92.0f})).object();
    const OverlayLayout actions = panel.under(*parts.actions);
    // Under TAKE, seen only when the popup offers the video alone (opened from the HUD).
    actions.label("TakeHint", Place::at({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, kTakeSize),
                  "Catch a falling\nicon to take it free", 20, palette::SoftInk, engine::HorizontalAlignment::Center,
                  false);
    // Has the same place and size as the hint and is added after it, so hiding this button is
    // enough to uncover the hint.
    parts.take = &offerButton(actions, takeName, Place::at({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, kTakeSize),
                              kTakeSize, PopupLayout::calmLook, "TAKE", takeNote, parts.takeNote);
    parts.watchAd =
        &offerButton(actions, watchAdName, Place::at({1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, kWatchAdSize),
                     kWatchAdSize, PopupLayout::goLook, "\u25B6 WATCH AD", watchAdNote, parts.watchAdNote);
    parts.root->addComponent<PopUp>();
    return parts;
}

}  // namespace game
