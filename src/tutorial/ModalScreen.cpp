#include "tutorial/ModalScreen.hpp"

#include "tutorial/ModalLayer.hpp"

namespace game {

void ModalScreen::onEnable() { ModalLayer::Of(scene()).Opened(); }

void ModalScreen::onDisable() {
    // Only a layer that was opened has anything to count down.
    if (ModalLayer* layer = scene().findSystem<ModalLayer>()) layer->Closed();
}

}  // namespace game
