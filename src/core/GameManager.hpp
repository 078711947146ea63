#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/EventConnection.hpp"
#include "core/ExactSum.hpp"
#include "core/PlayIncomeMeter.hpp"
#include "core/SingleInstance.hpp"
#include "core/TrainingSteps.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"

namespace engine {
class Clock;
class KeyValueStore;
}  // namespace engine

namespace game {

class Bonuses;
class IBuilding;
class IHud;
class IStreetEvents;
class IZombie;
class Settings;

/// Owns the player's progress (money, experience, level, finished lessons, the saved game's
/// random seed), pays for kills and instant money, carries out level-ups, runs the timers of the
/// periodic happenings, switches between the building and the boss room, and saves and loads
/// the game (the format is SavedGame's).
///
/// The game is saved every SavePeriod seconds (also while an ad plays), when the component is
/// disabled, when the application quits and when it is sent to the background. It is loaded
/// once, before the first frame; nothing is saved before that, so a scene that goes away before
/// its first frame leaves the saved game as it was.
class GameManager : public engine::Component, public SingleInstance<GameManager> {
public:
    /// `store` is the saved game; `clock` gives the local time of a save and of the next start.
    /// Both must outlive the component (its last save runs when the scene goes).
    GameManager(engine::KeyValueStore& store, const engine::Clock& clock);

    /// The player's money ($); changed only through ChangeMoneyAmount. Money and experience add
    /// up in doubles: in a float a kill of $ 7 would vanish once the player holds $ 1e15.
    double Money() const { return _money.Value(); }
    /// The money of `scene`'s game, 0 without one.
    static double Money(engine::Scene& scene);
    /// The saved game's seed of the shared random generator.
    int Seed = 0;

    /// Adds `value` $ (negative to spend) to the money and shows it. There is no bound: callers
    /// that spend check first that the money suffices.
    void ChangeMoneyAmount(double value);
    /// Sum of every floor's LaneIncomePerSecond, in $/s: the rate of the offline payment and of
    /// the instant-money bonus.
    float PassiveIncome() const;
    /// The same for `scene`'s game, 0 without one.
    static float PassiveIncome(engine::Scene& scene);
    /// $/s, what the building earns in play, as the floors' kills have paid it over the last
    /// minutes of building time; until it has been measured (a new game's first seconds, a save
    /// of an older build), the PassiveIncome. The prizes and the instant money are reckoned on it.
    float PlayIncome() const;
    /// The same for `scene`'s game, 0 without one.
    static float PlayIncome(engine::Scene& scene);
    /// The meter behind PlayIncome.
    const PlayIncomeMeter& PlayIncomeMeasure() const { return _playIncome; }

    /// Levels still needed before the next floor may be bought (0 or less: it may); negative
    /// when the player is ahead.
    int LevelsTillNewLane() const;
    /// The same for a building of `laneCount` floors.
    int LevelsTillNewLane(int laneCount) const;
    /// The player's level, a whole number.
    float CurrentLevel() const { return _currentLevel; }
    /// Experience gathered in the current level.
    double CurrentExp() const { return _currentExp.Value(); }
    /// Experience the current level needs.
    float ExpTillLevel() const { return _expTillLevel; }
    bool IsWelcomeOver() const { return _isWelcomeOver; }
    /// Set once by the welcome sequence; until then the timers and the floors wait.
    void SetWelcomeOver(bool value) { _isWelcomeOver = value; }
    /// One entry per lesson of TrainingSteps, in its order; true when done.
    std::vector<bool>& TrainingStages() { return _trainingStages; }
    /// Marks a lesson done (nothing ever marks it undone).
    void MarkTrainingStepDone(int step);
    bool IsTrainingStepDone(int step) const;
    /// Whether `scene`'s player has finished the lesson. Without a game state there is no player
    /// to teach: every lesson counts as done, so no hint shows.
    static bool IsTrainingStepDone(engine::Scene& scene, TrainingSteps step);
    /// Marks the lesson done in `scene`'s game, if it has one.
    static void MarkTrainingStepDone(engine::Scene& scene, TrainingSteps step);

    // The periodic timers, in seconds since they last fired (they restart at a random offset,
    // so they may be negative).
    float CurrentSaveTimer() const { return _currentSaveTimer; }
    float ZombieAmbientSoundTimer() const { return _zombieAmbientSoundTimer; }
    float BonusSpawnCurrentTimer() const { return _bonusSpawnCurrentTimer; }
    float RunningManCurrentTimer() const { return _runningManCurrentTimer; }
    float SoloZombieSpawnCurrentTimer() const { return _soloZombieSpawnCurrentTimer; }

    /// Raises the level by one, drops the experience (a surplus too) and pays the level's
    /// reward, which it gives back ($) for the news of it. It does not check the experience:
    /// the level-up button is offered only when full.
    float LevelUp();
    /// Swaps the building and its camera for the boss room and its camera, or back.
    void BossFight();
    /// Writes the whole saved game in one transaction; a failure is logged, never thrown, and
    /// leaves the store with its previous save.
    void Save();
    /// True when the last save tried failed (the store is read-only, the disk full): the store
    /// then holds an older save than the game played.
    bool LastSaveFailed() const { return _lastSaveFailed; }
    /// What this start paid for the time the game was closed: the seconds away and the money
    /// (both 0 for a new game, a clock moved back or a save without a time).
    double OfflineSeconds() const { return _offlineSeconds; }
    float OfflinePayment() const { return _offlinePayment; }
    /// The boss countdown a saved game goes on with: its saved seconds less the time away, but
    /// never under the balance's BossAccessTimerDelay; nothing for a new game or a save without one.
    std::optional<float> BossCountdownAtStart() const { return _bossCountdownAtStart; }

    void OnZombieDied(IZombie* zombie);
    void OnDoubleIncome(bool value);
    /// True while double income runs: every kill pays twice.
    bool IsDoubleIncome() const { return _isDoubleIncome; }
    void OnInstantMoney();

    /// Levels asked for each floor beyond the starting ones: the balance's, read at creation.
    int LevelsPerLane = 5;
    // Scene references, set by the designer's scene.
    engine::ObjectHandle BossRoom;
    engine::ObjectHandle CameraGameField;
    engine::ObjectHandle CameraBoss;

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
    /// The scene's balance and bonuses (see SceneContext).
    const Settings& Balance() const;
    const Bonuses& BonusBalance() const;
    /// The scene's HUD, or nullptr.
    IHud* Hud() const;
    /// The scene's building, or nullptr.
    IBuilding* Building() const;
    /// The street's events, or nullptr when there are none or they may not start (a boss fight).
    IStreetEvents* StreetEvents() const;
    float ExpForLevel(float level) const;
    void ChangeExpAmount(double value);

    void PayTheFloorsDuringTheSiege(float deltaTime);
    void AdvanceEventTimers(float deltaTime);
    void AmbientSoundTimer();
    void BonusTimer();
    void RunningManTimer();
    void SoloZombieTimer();

    void WriteSave();
    void Load();
    void StartNewGame();
    void LoadSavedGame();
    void LoadTrainingStages(int version);
    void LoadFloors();

    ExactSum _money;
    engine::KeyValueStore& _store;
    const engine::Clock& _clock;
    bool _isLoaded = false;  // the progress is the player's: saving may overwrite the store
    // The latest universal time (seconds since 1970) the game has seen, in this run or any
    // before: a clock moved back never moves it back, so the same hours are not paid twice.
    std::int64_t _latestUniversalTime = 0;
    double _offlineSeconds = 0.0;
    float _offlinePayment = 0.0f;
    PlayIncomeMeter _playIncome;
    std::optional<float> _bossCountdownAtStart;
    bool _lastSaveFailed = false;
    bool _isWelcomeOver = false;
    std::vector<bool> _trainingStages;
    bool _isDoubleIncome = false;
    float _soloZombieSpawnCurrentTimer = 0.0f;
    float _bonusSpawnCurrentTimer = 0.0f;
    float _zombieAmbientSoundTimer = 0.0f;
    float _runningManCurrentTimer = 0.0f;
    float _currentSaveTimer = 0.0f;
    ExactSum _currentExp;
    float _expTillLevel = 0.0f;
    float _currentLevel = 0.0f;
    std::vector<EventConnection> _listening;  // its handlers on the bus while enabled
};

}  // namespace game
