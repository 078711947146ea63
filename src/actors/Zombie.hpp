#pragma once
#include <memory>
#include <string>

#include "core/IZombie.hpp"
#include "core/Palette.hpp"
#include "platform/base/Color.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Routine.hpp"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class ParticleBurst;
class WorldText;
}  // namespace engine

namespace game {

class SceneContext;

/// The enemy of a floor (or of the boss room): walks toward a cop, fights him on contact, takes
/// delayed hits, dies, pays its reward through the bus and goes back to its spawner's pool.
///
/// Its object carries the tag "Zombie", a trigger volume, and an engine::Animator with the
/// booleans "Dead" and "Melee" whose death clip ends by calling OnDied (the scene wires that).
class Zombie : public engine::Component, public IZombie {
public:
    engine::SceneObject& SceneObject() const override { return object(); }
    int Type() const override { return _type; }
    bool EventZombie() const override { return _isEventZombie; }
    float MoveSpeed() const override { return _moveSpeed; }
    float Reward() const override { return _reward; }

    /// Sets up one life: `health`, `moveSpeed` (units/s), a reward within ±20 % of `reward` ($),
    /// the seconds the reward text takes to rise, the template index and the two strategies.
    /// The strategy in use is left as it is (the enabling reset and the first frame pick it).
    void Init(float health, float moveSpeed, float reward, float rewardAnimataionDuration, int type,
              std::shared_ptr<IMoveBehaviour> moveBehaviour, std::shared_ptr<IMoveBehaviour> meleeBehaviour) override;
    /// Takes `value` health after `delay` seconds of game time (0: next frame); ignored once dead.
    void ReceiveDamage(float value, float delay) override;

    /// Marks the zombie dead, floats its reward text (not in a boss fight) and broadcasts ZombieDied.
    virtual void Die();
    /// The end of the death clip: hands the zombie back to the spawner's pool.
    virtual void OnDied();

    bool IsDead() const { return _isDead; }
    float Health() const { return _health; }

    // Designer values, set by the template before the object wakes.
    engine::ParticleBurst* _blood = nullptr;    ///< sprayed on every hit
    engine::WorldText* _deathReward = nullptr;  ///< optional: the "$ " text that rises on death
    /// The rising reward's colour while double income runs, when it also reads "×2" and stands
    /// a little taller; at other times it keeps the colour the template gave it.
    engine::Color _doubleIncomeRewardColor = palette::DoubleIncomeRewardText;
    engine::AudioSource* _audioSource = nullptr;  ///< plays the death sound
    bool _isEventZombie = false;
    int _bloodDots = 12;  ///< dots of one spray

protected:
    /// The enabling reset: alive, walking, reward text hidden, sound stopped.
    void onEnable() override;
    /// Going inactive (pooled, or destroyed with its floor) hands the zombie back to the spawner.
    void onDisable() override;
    void onDestroy() override;
    void start() override;
    void update(float deltaTime) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    engine::Routine DamageRoutine(float value, float delay);
    void StartFighting();
    void ResumeWalking();
    void PlayDeathSound();
    void FloatRewardText();
    /// The reward's text, colour and height as the kill pays it: doubled under double income.
    void DressRewardText();
    void SetAnimatorBool(const std::string& name, bool value);

    float _health = 0.0f;
    engine::Animator* _animator = nullptr;
    std::shared_ptr<IMoveBehaviour> _behaviour;
    std::shared_ptr<IMoveBehaviour> _moveBehaviour;
    std::shared_ptr<IMoveBehaviour> _meleeBehaviour;
    bool _isDead = false;
    const SceneContext* _run = nullptr;  // the scene's, kept at start: every walking zombie asks each frame
    float _rewardAnimationDuration = 0.0f;
    engine::Color _rewardColor;  // the reward text's own colour and height (0: not kept yet)
    float _rewardHeight = 0.0f;
    int _type = 0;
    float _moveSpeed = 0.0f;
    float _reward = 0.0f;
};

}  // namespace game
