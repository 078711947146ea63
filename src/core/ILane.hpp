#pragma once
#include "core/ISceneComponent.hpp"
#include "core/LaneDefinition.hpp"

namespace game {

class IZombie;

/// A floor as the rest of the game sees it; the boss room answers the same questions.
class ILane : public ISceneComponent {
public:
    /// The highest rank a floor reaches: past it nothing more is bought.
    static constexpr int MaxUpgradeLevel = 100;

    virtual float DamagePerShot() const = 0;
    virtual float RewardPerZombie() const = 0;
    virtual float UpgradeCost() const = 0;
    virtual float ZombieHP() const = 0;
    /// Estimated money per second that this floor earns through its kills.
    virtual float LaneIncomePerSecond() const = 0;
    /// The node under which the floor's zombies are put, and where they spawn.
    virtual engine::SceneObject& ZombieParent() = 0;
    virtual int CurrentUpgradeLevel() const = 0;
    virtual void CurrentUpgradeLevel(int value) = 0;
    /// Zero-based index of the floor.
    virtual int Floor() const = 0;
    virtual void Floor(int value) = 0;
    virtual void Init(const LaneDefinition& definition) = 0;
    virtual void AddZombie(IZombie& zombie) = 0;
    virtual void LaneClicked() = 0;
    virtual void UpgradeLane() = 0;
};

}  // namespace game
