#include "actors/Zombie.hpp"

#include <string>

#include "actors/IMoveBehaviour.hpp"
#include "actors/RisingRewards.hpp"
#include "actors/ZombieSpawner.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/Utils.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/Tweens.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Random.hpp"
#include "platform/drawing/ParticleBurst.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sounds/AudioManager.hpp"

namespace game {

namespace {

const std::string kDead = "Dead";
const std::string kMelee = "Melee";
const std::string kCopTag = "Cop";

// How far the reward text rises, in the local units of the text's parent.
constexpr float kRewardRise = 15.0f;
// Each zombie pays within this fraction of its floor's reward, either way.
constexpr float kRewardSpread = 0.2f;
// What a doubled reward adds to its amount, and how much taller it stands than a plain one.
constexpr const char* kDoubledMark = " \u00D72";  // " x2" with the multiplication sign
constexpr float kDoubledRewardGrowth = 1.15f;

}  // namespace

void Zombie::Init(float health, float moveSpeed, float reward, float rewardAnimataionDuration, int type,
                  std::shared_ptr<IMoveBehaviour> moveBehaviour, std::shared_ptr<IMoveBehaviour> meleeBehaviour) {
    _health = health;
    _type = type;
    _moveSpeed = moveSpeed;
    _moveBehaviour = std::move(moveBehaviour);
    _meleeBehaviour = std::move(meleeBehaviour);
    _rewardAnimationDuration = rewardAnimataionDuration;
    _reward = reward * (1.0f + scene().random().range(-kRewardSpread, kRewardSpread));
}

void Zombie::ReceiveDamage(float value, float delay) {
    if (_isDead) return;
    startRoutine(DamageRoutine(value, delay));
}

engine::Routine Zombie::DamageRoutine(float value, float delay) {
    // A hit already in flight when an ad starts still lands behind it (the zombies stand still,
    // the bullets hang, but what was fired hits): the shot was the player's before the video.
    co_await engine::WaitSeconds{delay};
    // A zombie killed some other way (Die called directly) must not die, and pay, twice.
    if (_isDead) co_return;
    _health -= value;
    if (_blood) _blood->emit(_bloodDots);
    if (_health <= 0.0f) {
        PlayDeathSound();
        stopAllRoutines();  // hits still in flight are lost; this routine ends at its return
        Die();
    }
}

void Zombie::PlayDeathSound() {
    if (_audioSource && !_audioSource->isPlaying() && !AudioManager::AreSoundsMuted(scene())) _audioSource->play();
}

void Zombie::Die() {
    _isDead = true;
    SetAnimatorBool(kDead, true);
    if (!SceneContext::Of(scene()).isBossFight && _deathReward && _rewardAnimationDuration > 0.0f) FloatRewardText();
    EventsManager::Of(scene()).Broadcast<IZombie*>(EventsType::ZombieDied, this);
}

void Zombie::FloatRewardText() {
    DressRewardText();
    engine::SceneObject& text = _deathReward->object();
    const glm::vec3 rest = text.localPosition();
    // Beside, or below, the rewards of kills close by that are still rising.
    const glm::vec3 at = text.position();
    const float worldPerLocal = text.lossyScale().y;
    const glm::vec2 shift = RisingRewards::Of(scene()).Place(
        glm::vec2(at), RisingRewards::TextSize(_deathReward->text.c_str(), _deathReward->height * worldPerLocal),
        kRewardRise * worldPerLocal, _rewardAnimationDuration);
    if (shift != glm::vec2(0.0f)) text.setPosition(at + glm::vec3(shift, 0.0f));
    scene()
        .system<engine::Tweens>()
        .moveLocalY(text, text.localPosition().y + kRewardRise, _rewardAnimationDuration)
        .onComplete([&text, rest] {
            text.setActive(false);
            text.setLocalPosition(rest);
        });
    text.setActive(true);
}

void Zombie::DressRewardText() {
    // The template's look, kept before the first kill changes it.
    if (_rewardHeight <= 0.0f) {
        _rewardColor = _deathReward->color;
        _rewardHeight = _deathReward->height;
    }
    const GameManager* game = GameManager::Instance(scene());
    const bool doubled = game && game->IsDoubleIncome();
    _deathReward->text = Utils::MoneyText(scene(), _reward) + (doubled ? kDoubledMark : "");
    _deathReward->color = doubled ? _doubleIncomeRewardColor : _rewardColor;
    _deathReward->height = doubled ? _rewardHeight * kDoubledRewardGrowth : _rewardHeight;
}

void Zombie::OnDied() {
    if (ZombieSpawner* spawner = ZombieSpawner::Instance(scene())) spawner->Free(*this);
}

void Zombie::onEnable() {
    if (!_animator) _animator = object().getComponent<engine::Animator>();
    if (_deathReward) _deathReward->object().setActive(false);
    _isDead = false;
    SetAnimatorBool(kDead, false);
    SetAnimatorBool(kMelee, false);
    _behaviour = _moveBehaviour;
    if (_audioSource) _audioSource->stop();
}

void Zombie::onDisable() {
    if (ZombieSpawner* spawner = ZombieSpawner::Instance(scene())) spawner->Free(*this);
}

void Zombie::onDestroy() {
    if (ZombieSpawner* spawner = ZombieSpawner::Instance(scene())) spawner->Forget(*this);
}

void Zombie::start() {
    _behaviour = _moveBehaviour;
    _run = &SceneContext::Of(scene());
}

void Zombie::update(float) {
    if (_isDead || !_behaviour || _run->IsAdPlaying) return;
    _behaviour->Move();
}

// Contacts report Enter on their first step and Stay from the second on: both start the fight.
void Zombie::onTriggerEnter(engine::Collider& other) {
    if (other.compareTag(kCopTag)) StartFighting();
}

void Zombie::onTriggerStay(engine::Collider& other) {
    if (other.compareTag(kCopTag)) StartFighting();
}

void Zombie::onTriggerExit(engine::Collider& other) {
    if (other.compareTag(kCopTag)) ResumeWalking();
}

void Zombie::StartFighting() {
    SetAnimatorBool(kMelee, true);
    _behaviour = _meleeBehaviour;
}

void Zombie::ResumeWalking() {
    SetAnimatorBool(kMelee, false);
    _behaviour = _moveBehaviour;
}

void Zombie::SetAnimatorBool(const std::string& name, bool value) {
    if (_animator) _animator->setBool(name, value);
}

}  // namespace game
