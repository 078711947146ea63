/*
 * Builds the screen for a won chase: the shared popup frame, a prize line that counts up, and one
 * closing button. The prize stays hidden and the root gets its popup behaviour last, once
 * buildScreen has filled parts.root.
 */
#include "layouts/EventWinPopupLayout.hpp"

#include "core/Palette.hpp"
#include "layouts/OverlayLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "platform/base/Color.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/PopUp.hpp"
#include "ui/RisingAmount.hpp"

namespace game {

namespace {}  // namespace

EventWinPopupLayout EventWinPopupLayout::build(const OverlayLayout& popups) {
    EventWinPopupLayout parts;
    const OverlayLayout panel =
        PopupLayout::buildScreen(popups, "EventWinPopUp", {470.0f, 510.0f}, "SAVED!", "\u2665", palette::GoGreen,
                                 "The civilian got away:\nyour sniper stopped\nthe whole pack.", parts.root);
    engine::Text& prize = panel.label("Prize", Place::top(330.0f, {430.0f, 44.0f}), "", 32, palette::MoneyGold);
    parts.prize = &prize.object().addComponent<RisingAmount>();
    // The counter needs its label handed over, even though both sit on the same object.
    parts.prize->_label = &prize;
    parts.prize->_prefix = "+ ";
    prize.object().setActive(false);  // shown with an amount to count
    // Its top edge is at 510 - 28 - 84 = 398, below the prize line's end at 374.
    parts.ok = &panel.button(okName, Place::bottom(28.0f, {260.0f, 84.0f}), PopupLayout::goLook, "GREAT!", 32);
    parts.root->addComponent<PopUp>();
    return parts;
}

}  // namespace game
