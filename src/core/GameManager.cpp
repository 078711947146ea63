#include "core/GameManager.hpp"

// Skeleton: the game state is being written; these bodies only keep the program linking.

namespace game {

GameManager::GameManager(engine::KeyValueStore& store, const engine::Clock& clock) : _store(store), _clock(clock) {}

void GameManager::ChangeMoneyAmount(float value) { _money += value; }
float GameManager::PassiveIncome() { return 0.0f; }
int GameManager::LevelsTillNewLane() const { return 0; }
void GameManager::MarkTrainingStepDone(int step) {
    if (step >= 0 && static_cast<std::size_t>(step) < _trainingStages.size()) _trainingStages[step] = true;
}
bool GameManager::IsTrainingStepDone(int step) const {
    return step >= 0 && static_cast<std::size_t>(step) < _trainingStages.size() && _trainingStages[step];
}
void GameManager::LevelUp() {}
void GameManager::BossFight() {}
void GameManager::Save() {}
void GameManager::OnZombieDied(IZombie*) {}
void GameManager::OnDoubleIncome(bool) {}
void GameManager::OnInstantMoney() {}
void GameManager::onCreate() {
    if (!Instance) Instance = this;
}
void GameManager::onEnable() {}
void GameManager::onDisable() {}
void GameManager::start() {}
void GameManager::update(float) {}
void GameManager::onApplicationPause(bool) {}
void GameManager::onApplicationQuit() {}
void GameManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}
void GameManager::ChangeExpAmount(float) {}
void GameManager::Load() {}

}  // namespace game
