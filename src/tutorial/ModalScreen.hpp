#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// Marks its object as a screen that covers the game, a popup: while it is shown, the lessons'
/// hints wait behind it (ModalLayer).
class ModalScreen : public engine::Component {
protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
