#include "ui/PopUp.hpp"

// Skeleton: popups are being written; these bodies only keep the program linking.

namespace game {

void PopUp::OnPopUpOpen(PopUp*) {}
void PopUp::onEnable() { isOpen = true; }
void PopUp::onDisable() { isOpen = false; }

}  // namespace game
