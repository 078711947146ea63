#include "ui/SettingsPopup.hpp"

namespace game {

void SettingsPopup::AddMoneyForCheaters() {}
void SettingsPopup::onEnable() {}
void SettingsPopup::onDisable() {}
void SettingsPopup::update(float) {}

}  // namespace game
