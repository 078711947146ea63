#include "ui/UpgradePopup.hpp"

namespace game {

void UpgradePopup::Init(ILane& lane) { _currentLane = &lane; }
void UpgradePopup::Upgrade() {}
void UpgradePopup::Cancel() {}
void UpgradePopup::update(float) {}
void UpgradePopup::onDisable() {}
void UpgradePopup::UpdateText() {}
void UpgradePopup::CheckTraining() {}

}  // namespace game
