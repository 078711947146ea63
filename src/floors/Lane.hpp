#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/EventConnection.hpp"
#include "core/ILane.hpp"
#include "floors/LaneParts.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"
#include "platform/scene/Routine.hpp"

namespace engine {
class WorldText;
}

namespace game {

class Cop;
class GameManager;
class ICop;
class IZombie;
class SceneContext;
class Settings;

/// One storey of the building: its cop, the zombies walking at him and the floor's balance
/// values. Keeps a constant number of zombies walking (a killed one is replaced at once), makes
/// its cop fire at the first zombie in line every shot interval and on a tap, opens the upgrade
/// popup, applies upgrades and shows its rank and whether an upgrade is affordable.
class Lane : public engine::Component, public ILane {
public:
    engine::SceneObject& SceneObject() const override { return object(); }
    /// Health taken by one shot.
    float DamagePerShot() const override { return _damagePerShot; }
    /// $ paid per killed zombie, before each zombie's own ±20 %.
    float RewardPerZombie() const override { return _rewardPerZombie; }
    /// $, price of the next upgrade.
    float UpgradeCost() const override { return _upgradeCost; }
    /// Health given to the zombies spawned from now on.
    float ZombieHP() const override { return _zombieHP; }
    /// $/s, the offline estimate: DamagePerShot x attack delay / ZombieHP x RewardPerZombie x 0.25
    /// (bonuses left out).
    float LaneIncomePerSecond() const override;
    engine::SceneObject& ZombieParent() override { return *_parts.zombieParent; }
    int CurrentUpgradeLevel() const override { return _currentUpgradeLevel; }
    void CurrentUpgradeLevel(int value) override { _currentUpgradeLevel = value; }
    int Floor() const override { return _floor; }
    void Floor(int value) override { _floor = value; }

    /// Names the floor, stores its values, staggers the first shot, starts spawning its
    /// zombies and dresses the cop.
    void Init(const LaneDefinition& definition) override;
    /// Takes a spawned zombie into the line (once) and turns it toward the cop.
    void AddZombie(IZombie& zombie) override;
    /// The player tapped the floor: an extra shot at once (not during a boss fight).
    void LaneClicked() override;
    /// One upgrade: every value times its per-upgrade factor. Takes no money; the popup does.
    void UpgradeLane() override;
    /// The floor's upgrade button: shows the cop camera and opens the upgrade popup.
    void UpgradeOnClick();

    // Bus handlers. The first three hear only this floor's zombies and cop.
    void OnZombieDied(IZombie* zombie);
    void OnCopShot(ICop* cop);
    void OnCopClicked(ICop* cop);
    void OnDoubleDamage(bool value);
    void OnUpgradePopUpClosed();
    /// The floor's shots deal double damage now.
    bool IsDoubleDamage() const { return _isDoubleDamage; }

    /// The zombies on the floor in arrival order; the first is the target.
    const std::vector<IZombie*>& Zombies() const { return _zombies; }
    /// Seconds from one automatic shot to the next.
    float CopAttackDelay() const { return _copAttackDelay; }
    /// Seconds from one spawn to the next.
    float ZombieSpawnDelay() const { return _zombieSpawnDelay; }

    // Designer values, set by the template before the object wakes.
    LaneParts _parts;  ///< its figure's
    Cop* _cop = nullptr;
    std::shared_ptr<const Settings> _settings;   ///< loaded at creation when not set

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void update(float deltaTime) override;

private:
    EventConnection HearDeathOf(IZombie& zombie);
    engine::Routine SpawnZombies(int amount);
    void StartSpawning();
    void Shoot();
    void ShowRank();
    void ShowPlates(float money);
    void CheckTraining(const GameManager& game);
    /// Asks the HUD to open the upgrade popup for this floor.
    void OpenUpgradePopup();

    std::vector<IZombie*> _zombies;
    std::vector<EventConnection> _zombieDeaths;  // beside each of _zombies: its death, heard while enabled
    std::vector<EventConnection> _listening;     // the floor's other handlers on the bus while enabled
    engine::WaitSeconds _zombieSpawnDelayWait;
    float _currentShotDelay = 0.0f;
    int _zombieAmount = 0;
    float _zombieSpawnDelay = 0.75f;
    float _copAttackDelay = 1.0f;
    bool _isDoubleDamage = false;
    bool _isFirstLoaded = true;
    engine::RoutineHandle routine;  // the floor's spawning; empty when unset
    float _rewardPerZombie = 0.0f;
    float _damagePerShot = 0.0f;
    float _zombieHP = 0.0f;
    float _upgradeCost = 0.0f;
    int _currentUpgradeLevel = 0;
    int _floor = 0;
    int _shownRank = 0;  // the rank on the plate, so the text is only rewritten when it changes
    // What the plates and the lesson's hint were last set to: a tall building has hundreds of
    // floors, and each sets them again only when the money crosses its price (or the lesson ends).
    std::optional<bool> _platesShowAffordable;
    bool _hintWithdrawn = false;
    const SceneContext* _run = nullptr;  // the scene's, kept at creation: every floor asks each frame
};

}  // namespace game
