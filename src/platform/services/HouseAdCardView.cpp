/*
 * Builds the ad card's widget tree once, hidden, and then reuses it for every ad by changing
 * texts, colours and active flags. The constructor keeps pointers to the widgets that change
 * later. `show` dresses them for one card and turns the root on, after which the caller feeds
 * `showCountdown` as time passes and ends with `showWatched` or `showStalled`, then `hide`. The
 * view keeps no clock and doesn't act on its own buttons: whoever drives it supplies the seconds
 * and listens to the clicks.
 */
#include "platform/services/HouseAdCardView.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/overlay/Button.hpp"
#include "platform/overlay/EventSystem.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Overlay.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {
namespace {

// Pixels of the 540 x 960 layout, from the screen's top edge down.
constexpr float kMargin = 20.0f;
constexpr glm::vec2 kBadge{300.0f, 40.0f};
constexpr glm::vec2 kSkip{124.0f, 48.0f};
constexpr glm::vec2 kClose{240.0f, 72.0f};
constexpr Color kChip = Color::fromBytes(0, 0, 0, 120);
constexpr Color kChipEdge = Color::fromBytes(255, 255, 255, 70);
constexpr Color kTrack = Color::fromBytes(0, 0, 0, 110);

// An element `size` pixels large whose top-centre (or other `pivot`) stands `offset` pixels from
// the parent's point `anchor`.
Widget& element(Scene& scene, SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 pivot,
                glm::vec2 offset, glm::vec2 size) {
    auto& widget = scene.createObject(name, &parent).addComponent<Widget>();
    // The anchor is a fraction of the parent with y growing upward: {0, 1} is its top left corner,
    // {0.5, 0.5} its centre. The offset is in the same directions, so elements hung from the top
    // need a negative y.
    widget.setAnchor(anchor);
    widget.pivot = pivot;
    widget.offset = offset;
    widget.size = size;
    return widget;
}

// Centred across the screen, its top `y` pixels down from the top.
Widget& fromTop(Scene& scene, SceneObject& parent, const char* name, float y, glm::vec2 size) {
    // Anchor and pivot are both the top centre, so `y` measures from the parent's top edge to the
    // element's own top edge: y = 150 with a height of 250 covers 150 to 400.
    return element(scene, parent, name, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -y}, size);
}

// Presses are ignored unless asked for, so decorative panels do not get between the pointer and a
// button.
Image& panel(Widget& widget, Color fill, float radius, bool takesPresses = false) {
    auto& image = widget.object().addComponent<Image>();
    image.color = fill;
    image.cornerRadius = radius;
    image.raycastTarget = takesPresses;
    return image;
}

Text& label(Widget& widget, int fontSize, bool bold, HorizontalAlignment alignment = HorizontalAlignment::Center) {
    auto& text = widget.object().addComponent<Text>();
    text.fontSize = fontSize;
    // Keeps the lower limit from exceeding the requested size: a size of 20 gives 12, a size of 10
    // gives 10.
    text.minFontSize = std::min(fontSize, 12);
    text.bold = bold;
    text.alignment = alignment;
    return text;
}

Button& button(Scene& scene, Widget& widget, const char* caption, int fontSize, Color fill, Color ink) {
    // A radius of half the height makes the ends round: 24 for the 48 pixel SKIP, 36 for the 72
    // pixel CLOSE. The face must take presses, since the Button sits on the same object.
    Image& face = panel(widget, fill, 0.5f * widget.size.y, true);
    face.outline = Image::Outline{kChipEdge, 2.0f};
    auto& pressable = widget.object().addComponent<Button>();
    pressable.pressedColor = Color{0.72f, 0.72f, 0.72f, 1.0f};
    // The centred box is 12 pixels smaller each way, which leaves 6 on every side of the
    // lettering. `dress` finds this object by the name "Caption", so the two must change together.
    Widget& inside = element(scene, widget.object(), "Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                             widget.size - glm::vec2(12.0f));
    Text& text = label(inside, fontSize, true);
    text.text = caption;
    text.color = ink;
    return pressable;
}

}  // namespace

// Everything hangs below the backdrop, itself below the root, so one flag on the root shows or
// hides the whole card. The root is switched off last, once the tree is complete.
HouseAdCardView::HouseAdCardView(Scene& scene, SceneObject& parent, std::unique_ptr<HouseAdEmblem> emblem)
    : emblem_(std::move(emblem)) {
    root_ = &scene.createObject("HouseAdCard", &parent);
    root_->addComponent<Overlay>().sortingOrder = sortingOrder;
    // The card's buttons are pressed through the overlay's event routing.
    scene.system<EventSystem>();

    Widget& backdrop = scene.createObject("Backdrop", root_).addComponent<Widget>();
    backdrop.stretch();
    backdrop_ = &panel(backdrop, Color::black(), 0.0f, true);  // takes every press on the screen
    SceneObject& card = backdrop.object();

    // The extra 4 pixels line the badge up with SKIP: the badge is 40 high and starts 24 down,
    // SKIP is 48 high and starts 20 down, so both are centred 44 pixels below the top.
    Widget& badge = element(scene, card, "AdBadge", {0.0f, 1.0f}, {0.0f, 1.0f}, {kMargin, -kMargin - 4.0f}, kBadge);
    badge_ = &panel(badge, kChip, 0.5f * kBadge.y);
    badge_->outline = Image::Outline{kChipEdge, 2.0f};
    Widget& status = element(scene, badge.object(), "Status", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                             kBadge - glm::vec2(24.0f, 8.0f));
    status_ = &label(status, 20, true, HorizontalAlignment::Left);

    Widget& skip = element(scene, card, "Skip", {1.0f, 1.0f}, {1.0f, 1.0f}, {-kMargin, -kMargin}, kSkip);
    skip_ = &button(scene, skip, "SKIP \u25B6", 24, kChip, Color::white());

    Widget& emblemBox = fromTop(scene, card, "Emblem", 150.0f, emblemSize);
    if (emblem_) emblem_->build(scene, emblemBox);

    title_ = &label(fromTop(scene, card, "Title", 430.0f, {500.0f, 96.0f}), 76, true);
    tagline_ = &label(fromTop(scene, card, "Tagline", 530.0f, {500.0f, 48.0f}), 30, true);
    body_ = &label(fromTop(scene, card, "Body", 600.0f, {480.0f, 140.0f}), 26, false);
    footer_ = &label(fromTop(scene, card, "Footer", 760.0f, {480.0f, 44.0f}), 24, true);

    Widget& track = fromTop(scene, card, "Progress", 822.0f, {460.0f, 14.0f});
    panel(track, kTrack, 7.0f);
    // The filling stretches over the whole track and `fillAmount` decides how much of it is drawn,
    // so progress never needs a change of size.
    Widget& filling = scene.createObject("Filling", &track.object()).addComponent<Widget>();
    filling.stretch();
    bar_ = &panel(filling, Color::white(), 7.0f);
    bar_->fillMethod = Image::FillMethod::Horizontal;

    Widget& close = fromTop(scene, card, "Close", 860.0f, kClose);
    // Both colours are placeholders; `dress` replaces them with the card's accent and background
    // before CLOSE can be seen.
    close_ = &button(scene, close, "CLOSE \u2715", 30, Color::white(), Color::white());

    root_->setActive(false);
}

HouseAdCardView::~HouseAdCardView() = default;

// Sets every colour that depends on the card, not just those that differ, because the same widgets
// showed another card before. The body uses the ink at 85 % of its alpha, so an opaque ink gives
// 0.85.
void HouseAdCardView::dress(const HouseAdCard& card) {
    backdrop_->color = card.background;
    status_->color = card.ink;
    title_->text = card.title;
    title_->color = card.accent;
    tagline_->text = card.tagline;
    tagline_->color = card.ink;
    body_->text = card.body;
    body_->color = card.ink.withAlpha(card.ink.a * 0.85f);
    footer_->text = card.footer;
    footer_->color = card.accent;
    bar_->color = card.accent;
    if (emblem_) emblem_->dress(card);
    // CLOSE is the one bright thing once the reward is earned: the accent, lettered in the background.
    if (auto* face = close_->object().getComponent<Image>()) face->color = card.accent;
    if (SceneObject* caption = close_->object().findDescendant("Caption"))
        caption->getComponent<Text>()->color = card.background;
}

void HouseAdCardView::show(const HouseAdCard& card, float adSeconds) {
    dress(card);
    // No countdown value is negative, so -1 forces the next `showCountdown` to write the badge.
    // Without it, a badge left at "Reward earned" could stay when the second count happens to
    // match the last one written.
    shownSeconds_ = -1;
    showCountdown(adSeconds, adSeconds);
    skip_->object().setActive(true);
    close_->object().setActive(false);
    // Comes last, so the card appears already dressed, with an empty bar and the right button.
    root_->setActive(true);
}

void HouseAdCardView::showCountdown(float secondsLeft, float adSeconds) {
    // With 3.2 of 5 seconds left the bar stands at 1 - 0.64 = 0.36. The clamp covers times outside
    // the countdown, and a length of zero gives a full bar instead of a division by zero.
    bar_->fillAmount = adSeconds > 0.0f ? 1.0f - std::clamp(secondsLeft / adSeconds, 0.0f, 1.0f) : 1.0f;
    // Rounds up, so 3.2 seconds left reads "4 s" and "0 s" appears only when nothing is left.
    const int seconds = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    status_->text = "AD \u00B7 Reward in " + std::to_string(seconds) + " s";
}

void HouseAdCardView::showWatched() {
    // The last countdown step usually stops a little short of the end, so the bar is filled here
    // explicitly.
    bar_->fillAmount = 1.0f;
    status_->text = "AD \u00B7 Reward earned";
    skip_->object().setActive(false);
    close_->object().setActive(true);
}

void HouseAdCardView::showStalled() {
    // The bar is left alone and stays where the countdown had put it. With both buttons off, the
    // card can only be removed by a call to `hide`.
    status_->text = "AD \u00B7 Video stopped loading";
    skip_->object().setActive(false);
    close_->object().setActive(false);
}

void HouseAdCardView::hide() { root_->setActive(false); }

// Also false while a parent of the card is inactive, even if the card itself is switched on.
bool HouseAdCardView::isShown() const { return root_->activeInHierarchy(); }

}  // namespace engine
