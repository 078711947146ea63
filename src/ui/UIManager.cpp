#include "ui/UIManager.hpp"

#include "platform/Routine.hpp"

// Skeleton: the HUD is being written; these bodies only keep the program linking.

namespace game {

void UIManager::UpdateMoney(float) {}
void UIManager::UpdateValues() {}
void UIManager::UpdateLevelUpButton(float) {}
void UIManager::ShowQuitPopUp() {}
void UIManager::UpgradeLane(Lane&, std::function<void()> upgradeLane) { LaneUpgrade = std::move(upgradeLane); }
void UIManager::UpgradeLane() {
    if (LaneUpgrade) LaneUpgrade();
}
void UIManager::onCreate() {
    if (!Instance) Instance = this;
}
void UIManager::start() {}
void UIManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}
engine::Routine UIManager::StartSequence() { co_return; }

}  // namespace game
