#pragma once
#include "platform/Component.hpp"

namespace game {

/// A popup of the overlay. Opening one closes every other; `isOpen` says whether one is shown.
class PopUp : public engine::Component {
public:
    /// A popup is open (the game drops no falling bonus meanwhile).
    static inline bool isOpen = false;

    void OnPopUpOpen(PopUp* popUp);

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
