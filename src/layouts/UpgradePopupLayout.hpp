#pragma once
#include <array>
#include <memory>

namespace engine {
class Button;
}

namespace game {

class OverlayLayout;
class UpgradePopup;

/// The floor upgrade popup: the floor's name and rank above a clear square where the floor's
/// close-up camera shows its cop, and below it a card with the rank progress, the damage and the
/// zombie reward now and after the upgrade, the choice of how many ranks to buy (×1, ×10, MAX),
/// their price, and the cancel and upgrade buttons. The tutorial's hand and veil leave the upgrade
/// button bright.
struct UpgradePopupLayout {
    UpgradePopup* popup = nullptr;  // on the popup's root, hidden; carries a PopUp too
    engine::Button* upgrade = nullptr;
    engine::Button* cancel = nullptr;
    /// The ×1, ×10 and MAX buttons, in the order of UpgradeAmount.
    std::array<engine::Button*, 3> amounts{};

    static UpgradePopupLayout build(const OverlayLayout& popups);
};

}  // namespace game
