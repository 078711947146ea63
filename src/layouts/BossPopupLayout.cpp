/*
 * Builds the three boss siege screens, each from the shared popup frame plus its own text lines
 * and buttons. Every buildScreen call stores the new screen's root in its last argument and
 * returns the panel that the rest of that screen is laid out on. Texts that depend on the siege
 * start empty, and the returned struct merely points at the pieces, so copying it is harmless.
 */
#include "layouts/BossPopupLayout.hpp"

#include <string>

#include "core/Palette.hpp"
#include "layouts/OverlayLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "platform/base/Color.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/PopUp.hpp"
#include "ui/RisingAmount.hpp"

namespace game {

namespace {

using engine::Color;

constexpr glm::vec2 kButton{184.0f, 84.0f};
constexpr glm::vec2 kPrizeLine{430.0f, 44.0f};

// Left and right at the panel's foot.
Place leftButton() { return Place::at({0.0f, 0.0f}, {0.0f, 0.0f}, {28.0f, 28.0f}, kButton); }
// Anchor and pivot are both the right corner, so the negative x pulls the button inward. On a
// 470-pixel panel the left button covers x 28 to 212 and this one 258 to 442.
Place rightButton() { return Place::at({1.0f, 0.0f}, {1.0f, 0.0f}, {-28.0f, 28.0f}, kButton); }

// A prize's line that counts up to its amount as the screen opens.
RisingAmount& risingPrize(const OverlayLayout& panel, float top, const char* prefix) {
    engine::Text& label = panel.label("Prize", Place::top(top, kPrizeLine), "", 32, palette::MoneyGold);
    // The counter sits on the label's own object, so one setActive shows or hides both.
    RisingAmount& amount = label.object().addComponent<RisingAmount>();
    amount._label = &label;
    amount._prefix = prefix;
    label.object().setActive(false);  // shown with an amount to count
    return amount;
}

}  // namespace

BossPopupLayout BossPopupLayout::build(const OverlayLayout& popups) {
    BossPopupLayout parts;

    const OverlayLayout preBoss = PopupLayout::buildScreen(
        popups, "PreBossPopUp", {470.0f, 610.0f}, "BOSS SIEGE", "\u2620", palette::DangerRed,
        "Hold the boss room with a squad:\none cop for every floor you built.\nTap a zombie to snipe it.\n"
        "At the end a van gets you out.",
        parts.preBoss);
    // The three lines stack from y 352 down to 486. The buttons' top edge is at 610 - 28 - 84 =
    // 498, so a taller line or a shorter panel soon makes them overlap.
    parts.preBossDuration = &preBoss.label("Duration", Place::top(352.0f, {420.0f, 44.0f}), "", 30, palette::MoneyGold);
    parts.preBossSquad = &preBoss.label("Squad", Place::top(398.0f, {420.0f, 38.0f}), "", 26, palette::SquadBlue);
    parts.preBossPrize = &preBoss.label("Prize", Place::top(442.0f, kPrizeLine), "", 32, palette::MoneyGold);
    parts.notNow = &preBoss.button("NotNow", leftButton(), PopupLayout::quietLook, "NOT NOW", 28);
    parts.fight = &preBoss.button(fightName, rightButton(), PopupLayout::stopLook, "FIGHT", 32);

    const OverlayLayout win =
        PopupLayout::buildScreen(popups, "BossWinPopUp", {470.0f, 560.0f}, "YOU MADE IT!", "\u2605", palette::GoGreen,
                                 "The siege is survived:\nthe van got your squad out.", parts.win);
    parts.winSquad = &win.label("Saved", Place::top(332.0f, {430.0f, 40.0f}), "", 28, palette::SquadBlue);
    parts.winPrize = &risingPrize(win, 380.0f, "PRIZE ");
    parts.backToBuilding = &win.button(backToBuildingName, Place::bottom(28.0f, {330.0f, 84.0f}), PopupLayout::goLook,
                                       "BACK TO BUILDING", 28);

    const OverlayLayout fail = PopupLayout::buildScreen(
        popups, "BossFailPopUp", {470.0f, 500.0f}, "OVERRUN", "\u2620", palette::DangerRed,
        "Every cop has fallen.\nWatch a video to fight again,\nor go back to the building.", parts.fail);
    // Ends at y 372, 16 pixels above the buttons of this shorter panel (500 - 28 - 84 = 388).
    parts.failPrize = &risingPrize(fail, 328.0f, "HELD OUT: ");
    parts.leave = &fail.button(leaveName, leftButton(), PopupLayout::quietLook, "LEAVE", 30);
    parts.retry = &fail.button(retryName, rightButton(), PopupLayout::goLook, "\u25B6 RETRY", 30);

    // Has to follow all three buildScreen calls: the roots are null until those fill them in.
    for (engine::SceneObject* root : {parts.preBoss, parts.win, parts.fail}) root->addComponent<PopUp>();
    return parts;
}

}  // namespace game
