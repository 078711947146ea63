#include "layouts/UpgradePopupLayout.hpp"

#include <string>

#include "core/Palette.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/FloorFigure.hpp"
#include "figures/ShapeKit.hpp"
#include "layouts/OverlayLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tutorial/ModalScreen.hpp"
#include "ui/UpgradePopup.hpp"

namespace game {

namespace {

using engine::Color;
using engine::HorizontalAlignment;

constexpr engine::Rect kCopWindow = FloorFigure::copCameraViewport;
constexpr float kWidth = 480.0f;
constexpr glm::vec2 kCardSize{kWidth, 410.0f};
constexpr float kGap = 14.0f;  // between the cop's window and the header or the card

struct Row {
    engine::Text* now;
    engine::Text* next;
};

// "DAMAGE   10 ▶ 10.8": the value now in white and after the upgrade in green.
Row statRow(const OverlayLayout& card, const char* name, const char* caption, float y) {
    constexpr float height = 44.0f;
    const OverlayLayout row = card.under(card.box(name, Place::topLeft(0.0f, y, {kWidth, height})).object());
    row.label("Caption", Place::topLeft(24.0f, 0.0f, {124.0f, height}), caption, 24, palette::SoftInk,
              HorizontalAlignment::Left);
    Row texts;
    texts.now = &row.label("Now", Place::topLeft(150.0f, 0.0f, {138.0f, height}), "0", 32, palette::Ink,
                           HorizontalAlignment::Right);
    row.label("Arrow", Place::topLeft(292.0f, 0.0f, {32.0f, height}), "\u25B6", 22, palette::Gold);
    texts.next = &row.label("Next", Place::topLeft(328.0f, 0.0f, {140.0f, height}), "0", 32, palette::UpgradeNext,
                            HorizontalAlignment::Left);
    return texts;
}

void buildHeader(const OverlayLayout& popup, UpgradePopup& logic) {
    engine::Image& header = popup.panel(
        "Header", Place::at({0.5f, kCopWindow.y + kCopWindow.height}, {0.5f, 0.0f}, {0.0f, kGap}, {kWidth, 62.0f}),
        PopupLayout::panelLook);
    const OverlayLayout inside = popup.under(header.object());
    logic._laneName = &inside.label("LaneName", Place::topLeft(20.0f, 6.0f, {270.0f, 50.0f}), "Floor: 1", 34,
                                    palette::Ink, HorizontalAlignment::Left);
    engine::Image& plate = inside.panel("RankPlate", Place::topRight(12.0f, 9.0f, {160.0f, 44.0f}),
                                        {palette::RankPlate, 12.0f, palette::Gold, 2.5f});
    logic._laneLevel =
        &inside.under(plate.object()).label("LaneLevel", Place::fill(5.0f), "Rank 1", 26, palette::MoneyGold);
}

// "BUY  [ ×1 | ×10 | MAX ]": how many ranks a press of UPGRADE buys, the chosen one lit in gold.
// Each part is a full finger high and wide.
void buildAmountChoice(const OverlayLayout& card, UpgradePopup& logic, float y) {
    constexpr float height = 52.0f;
    constexpr float partWidth = 96.0f;
    card.label("AmountCaption", Place::topLeft(24.0f, y, {124.0f, height}), "BUY", 24, palette::SoftInk,
               HorizontalAlignment::Left);
    // One track holds the three parts, so that they read as one choice.
    card.panel("AmountTrack", Place::topLeft(164.0f, y - 4.0f, {3.0f * partWidth + 2.0f, height + 8.0f}),
               {palette::UpgradeTrack, 18.0f, palette::UpgradeRule, 2.0f})
        .raycastTarget = false;
    const char* captions[] = {"\u00D71", "\u00D710", "MAX"};
    const char* names[] = {"AmountOne", "AmountTen", "AmountMax"};
    for (std::size_t part = 0; part < logic._amountButtons.size(); ++part) {
        const float x = 168.0f + static_cast<float>(part) * partWidth;
        engine::Button& button = card.button(names[part], Place::topLeft(x, y, {partWidth - 6.0f, height}),
                                             {Color::white(), 14.0f}, captions[part], 26);
        logic._amountButtons[part] = {&button, button.object().findDescendant("Caption")->getComponent<engine::Text>()};
    }
    logic._chosenAmountColor = palette::Gold;
    logic._amountColor = palette::UpgradeAmount;
    logic._chosenAmountInk = palette::UpgradeTrack;
    logic._amountInk = palette::SoftInk;
}

// The card under the cop's window; the cancel button is on it, the upgrade button above the veil.
engine::Button& buildCard(const OverlayLayout& popup, UpgradePopup& logic) {
    engine::Image& card = popup.panel("Card", Place::at({0.5f, kCopWindow.y}, {0.5f, 1.0f}, {0.0f, -kGap}, kCardSize),
                                      PopupLayout::panelLook);
    const OverlayLayout inside = popup.under(card.object());
    inside.label("ProgressCaption", Place::topLeft(24.0f, 14.0f, {300.0f, 22.0f}), "RANK PROGRESS", 18,
                 palette::SoftInk, HorizontalAlignment::Left);
    logic.progressFilling =
        &inside.bar("Progress", Place::topLeft(24.0f, 38.0f, {432.0f, 18.0f}), palette::UpgradeTrack, palette::Gold);
    const Row damage = statRow(inside, "Damage", "DAMAGE", 64.0f);
    logic._damage = damage.now;
    logic._damage2 = damage.next;
    const Row reward = statRow(inside, "Reward", "REWARD", 110.0f);
    logic._zombieReward = reward.now;
    logic._zombieReward2 = reward.next;
    buildAmountChoice(inside, logic, 164.0f);
    inside.panel("Rule", Place::topLeft(24.0f, 226.0f, {432.0f, 2.0f}), {palette::UpgradeRule}).raycastTarget = false;
    logic._priceCaption = &inside.label("PriceCaption", Place::topLeft(24.0f, 234.0f, {140.0f, 56.0f}), "PRICE", 24,
                                        palette::SoftInk, HorizontalAlignment::Left);
    logic._upgradeCost = &inside.label("UpgradeCost", Place::topLeft(166.0f, 234.0f, {290.0f, 56.0f}), "0 $", 44,
                                       palette::MoneyGold, HorizontalAlignment::Right);
    return inside.button("Cancel", Place::at({0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 24.0f}, {168.0f, 84.0f}),
                         PopupLayout::quietLook, "CANCEL", 28);
}

// Opened from the cop rather than from his plate, the popup has no close-up: a camera of the
// popup's own fills the window first, with the department's badge on it, and the close-up,
// when it is on, draws over it. Both look at a spot far below the street that nothing else sees.
void buildBadgeCamera(engine::Scene& scene, engine::SceneObject& popupRoot) {
    engine::SceneObject& object = scene.createObject("BadgeCamera", &popupRoot);
    object.setLocalPosition({0.0f, -500.0f, -10.0f});
    auto& camera = object.addComponent<engine::Camera>();
    camera.orthographicSize = 1.3f;
    camera.viewport = kCopWindow;
    camera.depth = 4.0f;  // below the close-up's
    camera.background = palette::CloseUpBackground;

    engine::SceneObject& front = scene.createObject("Badge", &object);
    front.setLocalPosition({0.0f, 0.0f, 5.0f});
    ShapeKit badge(scene, front, draw_order::labels);
    auto& disc = badge.circle("Disc", {0.0f, 0.15f}, 0.8f, palette::UpgradeBadgeDisc);
    disc.outline = engine::CircleShape::Outline{palette::Gold, 0.08f};
    badge.text("Star", {0.0f, 0.15f}, "\u2605", 1.0f, palette::Gold, true);
    badge.text("Caption", {0.0f, -1.0f}, "ON DUTY", 0.3f, palette::SoftInk, true);
}

}  // namespace

UpgradePopupLayout UpgradePopupLayout::build(const OverlayLayout& popups) {
    UpgradePopupLayout parts;
    engine::SceneObject& root = popups.box("UpgradePopup", Place::fill(), false).object();
    const OverlayLayout popup = popups.under(root);
    root.addComponent<ModalScreen>();  // the building's hints wait; the popup's own lesson shows
    UpgradePopup& logic = root.addComponent<UpgradePopup>();
    parts.popup = &logic;

    // The cop's close-up camera draws into the window; the overlay, drawn after it, keeps clear.
    buildBadgeCamera(popups.scene(), root);
    PopupLayout::veilAround(popup, "Backdrop", kCopWindow, palette::PopupBackdrop);
    engine::Image& frame = popup.panel("CopFrame", Place::span(kCopWindow.min(), kCopWindow.max(), {14.0f, 14.0f}),
                                       {Color::clear(), 10.0f, palette::Gold, 5.0f});
    frame.raycastTarget = false;
    buildHeader(popup, logic);
    parts.cancel = &buildCard(popup, logic);
    for (std::size_t part = 0; part < parts.amounts.size(); ++part)
        parts.amounts[part] = logic._amountButtons[part].button;

    // The lesson's veil leads the eye to UPGRADE but leaves CANCEL working: the lesson of
    // opening the popup is learnt even if the player then cancels.
    engine::SceneObject& veil = PopupLayout::veilAround(popup, "DarkOverlay", kCopWindow, palette::HintVeil, false);
    veil.setActive(false);
    logic._darkOverlay = &veil;
    // White, so that the popup's two tints are the colours the player sees.
    const PanelLook upgradeLook{Color::white(), 20.0f, palette::UpgradeButtonEdge, 3.0f};
    const float cardBottom = -kGap - kCardSize.y;
    engine::Button& upgrade = popup.button(
        "Upgrade",
        Place::at({0.5f, kCopWindow.y}, {1.0f, 0.0f}, {0.5f * kWidth - 24.0f, cardBottom + 24.0f}, {248.0f, 84.0f}),
        upgradeLook, "UPGRADE", 32);
    logic._upgradeButton = &upgrade;
    logic._activeButtonColor = PopupLayout::goLook.fill;
    logic._inactiveButtonColor = palette::UpgradeButtonInactive;
    logic._trainingHand = &popup.under(upgrade.object()).pointingHand("TrainingHand", {0.5f, 0.0f}, {0.0f, -6.0f});
    parts.upgrade = &upgrade;
    return parts;
}

}  // namespace game
