#pragma once
#include <memory>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

namespace engine {
class Clock;
class KeyValueStore;
}  // namespace engine

namespace game {

class Bonuses;
class IZombie;
class LaneGenerator;
class Settings;

/// Owns the player's progress (money, experience, level, finished lessons, the saved game's
/// random seed), pays for kills and instant money, carries out level-ups, runs the timers of the
/// periodic happenings, switches between the building and the boss room, and saves and loads
/// the game.
class GameManager : public engine::Component {
public:
    /// `store` is the saved game; `clock` gives the local time of a save and of the next start.
    GameManager(engine::KeyValueStore& store, const engine::Clock& clock);

    static inline GameManager* Instance = nullptr;
    static inline bool isBossFight = false;
    /// The player's money; changed only through ChangeMoneyAmount.
    static float Money() { return _money; }
    static inline int Seed = 0;

    /// Adds `value` (negative to spend) to the money and shows it. Callers that spend check first.
    static void ChangeMoneyAmount(float value);
    /// Sum of every floor's LaneIncomePerSecond: the offline payment's rate.
    static float PassiveIncome();

    int LevelsTillNewLane() const;
    float CurrentLevel() const { return _currentLevel; }
    bool IsWelcomeOver() const { return _isWelcomeOver; }
    /// Set once by the welcome sequence; until then the timers and the floors wait.
    void SetWelcomeOver(bool value) { _isWelcomeOver = value; }
    std::vector<bool>& TrainingStages() { return _trainingStages; }
    /// Marks a lesson done (nothing ever marks it undone).
    void MarkTrainingStepDone(int step);
    bool IsTrainingStepDone(int step) const;

    void LevelUp();
    void BossFight();
    /// Writes the whole saved game in one transaction; a failure is logged, never thrown.
    void Save();

    void OnZombieDied(IZombie* zombie);
    void OnDoubleIncome(bool value);
    void OnInstantMoney();

    // Scene references, set by the designer's scene.
    int LevelsPerLane = 5;
    LaneGenerator* _laneGenerator = nullptr;
    engine::ObjectHandle BossRoom;
    engine::ObjectHandle CameraGameField;
    engine::ObjectHandle CameraBoss;
    std::shared_ptr<const Bonuses> _bonuses;
    std::shared_ptr<const Settings> _settings;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update(float deltaTime) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    void ChangeExpAmount(float value);
    void Load();

    static inline float _money = 0.0f;

    engine::KeyValueStore& _store;
    const engine::Clock& _clock;
    bool _isWelcomeOver = false;
    std::vector<bool> _trainingStages;
    bool _isDoubleIncome = false;
    float _soloZombieSpawnCurrentTimer = 0.0f;
    float _bonusSpawnCurrentTimer = 0.0f;
    float _zombieAmbientSoundTimer = 0.0f;
    float _runningManCurrentTimer = 0.0f;
    float _currentSaveTimer = 0.0f;
    float _currentExp = 0.0f;
    float _expTillLevel = 0.0f;
    float _currentLevel = 0.0f;
};

}  // namespace game
