#pragma once
#include "core/EventConnection.hpp"
#include "platform/scene/Component.hpp"

namespace game {

/// A popup of the overlay, shown and hidden by activating its scene object. Opening one closes
/// every other; `isOpen` says whether one is shown.
class PopUp : public engine::Component {
public:
    /// A popup is open (the game drops no falling bonus meanwhile).
    static bool isOpen(engine::Scene& scene);

    /// Bus handler of PopUpOpen: this popup stays shown exactly when it is `popUp`.
    void OnPopUpOpen(PopUp* popUp);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    EventConnection _listening;  // hears the other popups open while enabled
};

}  // namespace game
