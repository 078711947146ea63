#pragma once
#include "ui/RestoreOfferParts.hpp"

namespace game {

class OverlayLayout;

/// The popup shown after a start that found the saved game damaged: where the file was kept and,
/// when there is a whole backup, the offer to restore it (RESTORE, NEW GAME), else one OK.
struct RestoreOfferPopupLayout : RestoreOfferParts {
    engine::Button* restore = nullptr;
    engine::Button* newGame = nullptr;

    static RestoreOfferPopupLayout build(const OverlayLayout& popups);
};

}  // namespace game
