#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "actors/Cop.hpp"
#include "core/EventConnection.hpp"
#include "core/ILane.hpp"
#include "core/IZombieTargets.hpp"
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"
#include "platform/scene/Routine.hpp"
#include "platform/scene/Template.hpp"
#include "siege/Van.hpp"

namespace engine {
class WorldText;
}

namespace game {

class ICop;
class IZombie;
class SceneContext;
class Settings;

/// The boss-room siege. Each enabling starts a fight: one cop for every built floor walks in
/// from the entry point and takes a post scattered around the centre; once all stand, an
/// initial group and then a quickening stream of zombies come from the circle around the zombie
/// parent, each walking at one of the cops, while the squad fires volleys at the oldest zombie.
/// A zombie touching a standing cop kills him; the last one killed loses the fight (BossFailed).
/// When the countdown runs out the van drives in, stops at its marker, the cops run into it and
/// it drives off; about three seconds after the last boarding the fight is won (BossKilled).
/// Disabling cleans everything up, so leaving and restarting are the same.
///
/// The room is also a floor (ILane) to the zombie spawner, and the zombies' last resort when
/// their target has gone (IZombieTargets).
class BossRoom : public engine::Component,
                 public ILane,
                 public IZombieTargets,
                 public SingleInstance<BossRoom, IZombieTargets> {
public:
    // --- ILane -----------------------------------------------------------------------------
    engine::SceneObject& SceneObject() const override { return object(); }
    float DamagePerShot() const override { return 2.0f; }
    /// Room zombies pay nothing.
    float RewardPerZombie() const override { return 0.0f; }
    float UpgradeCost() const override { return 500.0f; }
    /// The health of every room zombie.
    float ZombieHP() const override { return 11.0f; }
    float LaneIncomePerSecond() const override { return 0.0f; }
    /// A random one of `_zombieSpawners`, drawn anew on every read, or `_zombieSpawner`.
    engine::SceneObject& ZombieParent() override;
    int CurrentUpgradeLevel() const override { return _currentUpgradeLevel; }
    void CurrentUpgradeLevel(int value) override { _currentUpgradeLevel = value; }
    int Floor() const override { return _floor; }
    void Floor(int value) override { _floor = value; }
    void Init(const LaneDefinition&) override {}
    /// Appends the zombie to the room's list (once).
    void AddZombie(IZombie& zombie) override;
    /// Tapping the room's floor does nothing.
    void LaneClicked() override {}
    void UpgradeLane() override {}

    // --- the fight -------------------------------------------------------------------------
    /// The object a new zombie walks to: a random cop but the last of the list (while two or
    /// more stand), else the van while it exists, else the entry point.
    engine::SceneObject* ZombieTarget() override;
    /// Cops that have reported reaching their post; writing it starts the battle once all have.
    int CopsInPosition() const { return _copsInPosition; }
    void CopsInPosition(int value);
    /// The squad's size: one cop for every built floor.
    int CopsAmount() const;
    /// The fight's length at the player's level, in seconds.
    float EventDuration() const;
    /// Writes the countdown: "Survive for N seconds", then "Time to cop out of here!".
    void UpdateEventDuration(float timeLeft);

    // --- the prize ---------------------------------------------------------------------------
    /// $, what a won siege pays: the prize offered last, else (a fight never offered) the
    /// balance's BossWinPrizeSeconds of the building's play income now.
    float WinPrize() const;
    /// $, what a lost one pays: the balance's BossLossPrizeShare of the win's prize.
    float LossPrize() const;
    /// The pre-boss popup opens: the prize it names is fixed for the visit it leads to, so the
    /// prize named is the prize paid, however long the popup stays open. Within one visit the
    /// prize is paid once: a lost fight pays its share, and a fight retried after a video and
    /// won pays the rest of the win's prize.
    void OfferPrize();
    /// $, what the outcome of the last fight paid (0 before its outcome).
    float LastPrize() const { return _lastPrize; }

    // Bus handlers.
    void OnZombieDied(IZombie* zombie);
    void OnCopShot(ICop* cop);
    void OnVanHasLanded();
    void OnCopInAVan(Cop* cop);
    void OnCopIsKilled(Cop* cop);
    void OnCopInPosition();

    // What the fight stands at, for the HUD's screens and the tests.
    const std::vector<Cop*>& Cops() const { return _cops; }
    const std::vector<IZombie*>& Zombies() const { return _zombies; }
    float EventDurationLeft() const { return _eventDurationLeft; }
    float CurrentZombieSpawnTimer() const { return _currentZombieSpawnTimer; }
    float CurrentShotDelay() const { return _currentShotDelay; }
    /// The stream's interval now: from `_zombieSpawnDelay` down to `_maximumZombieSpawnDelay`
    /// over the first `_timeToReachMaximumZombieSpawnDelay` seconds of the battle.
    float StreamInterval() const;
    bool IsCopOut() const { return _isCopOut; }
    bool IsVanReady() const { return _isVanReady; }
    bool IsCopsOnPositions() const { return _isCopsOnPositions; }
    bool IsGameOver() const { return _isGameOver; }
    /// Cops of this fight who have boarded the van.
    int CopsSaved() const { return _copsSaved; }
    engine::SceneObject* CurrentVan() const { return _van.get(); }

    // Designer values (the defaults are the construction values).
    float _copsSpawnRadius = 2.0f;
    float _zombieSpawnRadius = 3.0f;
    float shotDuration = 0.3f;
    float _copSpawnDelay = 0.15f;
    int _initialZombiesAmount = 0;
    float _initialZombieSpawnDelay = 0.15f;
    /// Seconds between the squad standing at its posts and the first zombie of the initial group:
    /// a breath for the player to find the cops before the zombies come.
    float _firstZombieDelay = 0.0f;
    float _zombieSpawnDelay = 2.0f;
    float _copAttackDelay = 1.0f;
    float _vanSpeed = 3.0f;
    float _maximumZombieSpawnDelay = 0.5f;
    float _timeToReachMaximumZombieSpawnDelay = 20.0f;
    /// A fixed length; 0: from the player level, by the balance's BossEventDuration,
    /// BossEventDurationPer5Levels and BossEventMaximumDuration.
    float _eventDuration = 0.0f;
    float timeToFullSpeed = 0.75f;
    engine::SceneObject* _copSpawner = nullptr;         ///< the entry point, parent of the cops
    engine::SceneObject* _copPosition = nullptr;        ///< the centre of the posts
    engine::SceneObject* _zombieSpawner = nullptr;      ///< the zombies' default parent
    std::vector<engine::SceneObject*> _zombieSpawners;  ///< alternative parents, one drawn per zombie
    engine::SceneObject* _vanSpawner = nullptr;         ///< where the van appears, facing its road
    engine::Template<Van> _vanTemplate;
    engine::Template<Cop> _copTemplate;
    engine::WorldText* ZombieCounter = nullptr;  ///< the countdown's label, shown while enabled

    // The van's departure, shown for the tests.
    float timeSpendAccelerating = 0.0f;
    float SpeedCoef = 0.0f;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update(float deltaTime) override;

private:
    void SetUp();
    void Clean();
    void ShowCounter(bool shown);
    void SpawnZombie();
    void GameOver();
    /// $, the balance's BossWinPrizeSeconds of the building's play income now.
    float PrizeNow() const;
    /// Pays the outcome's prize, what of `prize` this visit has not been paid yet.
    void PayPrize(float prize);
    /// The balance: the scene's, or the construction values before the room has woken without one.
    const Settings& Balance() const;
    /// Removes the cop from the squad and destroys him; false when he is not the room's.
    bool RemoveCop(Cop& cop);

    void CheckEventDuration(float deltaTime);
    void CheckVolley(float deltaTime);
    void CheckStream(float deltaTime);
    void CopOut();
    void CheckCopOut(float deltaTime);

    engine::Routine SpawnCopsRoutine();
    engine::Routine InitialZombieSpawn();
    engine::Routine AllCopsShootRoutine();
    engine::Routine CopOutRoutine();

    std::vector<IZombie*> _zombies;
    std::vector<Cop*> _cops;
    std::uint32_t _copsChanged = 0;  // counts changes of the squad: a volley ends when it moves
    engine::ObjectHandle _van;
    float _currentZombieSpawnTimer = 0.0f;
    float _currentShotDelay = 0.0f;
    float _currentZombieSpawnDelay = 0.0f;
    float _eventDurationLeft = 0.0f;
    bool _isCopOut = false;
    bool _isVanReady = false;
    bool _isCopsOnPositions = false;
    bool _isGameOver = false;
    engine::WaitSeconds _zombieSpawnDelayWait;
    engine::WaitSeconds _copSpawnDelayWait;
    engine::WaitSeconds _firstZombieDelayWait;
    int _copsInPosition = 0;
    int _copsSaved = 0;
    float _offeredPrize = -1.0f;  // none offered yet
    float _prizePaidThisVisit = 0.0f;
    float _lastPrize = 0.0f;
    int _currentUpgradeLevel = 0;
    int _floor = 0;
    int _shownSeconds = -1;  // the number on the label, so that it is rewritten only when it changes
    const SceneContext* _run = nullptr;
    std::vector<EventConnection> _listening;  // its handlers on the bus while enabled
};

}  // namespace game
