#include "floors/Lane.hpp"

#include <algorithm>

#include "actors/BulletSpawner.hpp"
#include "actors/Cop.hpp"
#include "actors/ZombieSpawner.hpp"
#include "bonuses/BonusSpawner.hpp"
#include "core/Balance.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/IZombie.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "core/TrainingSteps.hpp"
#include "floors/ILaneUpgradeOpener.hpp"
#include "platform/base/Random.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tutorial/TrainingManager.hpp"

namespace game {

namespace {

// The first automatic shot comes up to this much later than a full interval (and at once at
// the earliest), so that floors do not fire in step.
constexpr float kFirstShotStagger = 1.5f;

void show(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

float Lane::LaneIncomePerSecond() const {
    return balance::IncomePerSecond(_damagePerShot, _copAttackDelay, _zombieHP, _rewardPerZombie);
}

// --- life --------------------------------------------------------------------------------------

void Lane::onCreate() {
    _settings = SceneContext::Of(scene()).Balance();
    _run = &SceneContext::Of(scene());
}

// A floor hears only its own cop's shots and taps and its own zombies' deaths: the bus calls
// one floor for them, not every floor of the building.
void Lane::onEnable() {
    _platesShowAffordable.reset();
    _hintWithdrawn = false;
    _zombieDeaths.clear();
    for (IZombie* zombie : _zombies) _zombieDeaths.push_back(HearDeathOf(*zombie));
    EventsManager& bus = EventsManager::Of(scene());
    if (_cop) {
        _listening.push_back(bus.AddListener(EventsType::CopShot, HandlerOf<&Lane::OnCopShot>(this), _cop));
        _listening.push_back(bus.AddListener(EventsType::CopClicked, HandlerOf<&Lane::OnCopClicked>(this), _cop));
    }
    _listening.push_back(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Lane::OnDoubleDamage>(this)));
    // A floor built, or shown again, while double damage runs has missed its start on the bus.
    const BonusSpawner* bonuses = BonusSpawner::Instance(scene());
    _isDoubleDamage = bonuses && bonuses->DoubleDamageCurrentDuration() > 0.0f;
    _listening.push_back(bus.AddListener(EventsType::UpgradePopUpclosed, HandlerOf<&Lane::OnUpgradePopUpClosed>(this)));
    // The first enabling comes before Init and spawns nothing.
    if (!routine && !_isFirstLoaded) StartSpawning();
}

void Lane::onDisable() {
    _zombieDeaths.clear();
    _listening.clear();
    // Every zombie under the spawn point goes, walking or pooled; the next enabling starts afresh.
    if (_parts.zombieParent)
        for (engine::SceneObject* zombie : _parts.zombieParent->children()) scene().destroy(*zombie);
    _zombies.clear();
    if (ZombieSpawner* spawner = ZombieSpawner::Instance(scene())) spawner->ClearZombies();
    routine = {};
}

void Lane::Init(const LaneDefinition& definition) {
    object().setName(definition.name);
    if (_parts.nameplate) _parts.nameplate->text = definition.name;
    _zombieAmount = definition.zombieAmount;
    _floor = definition.floor;
    _zombieSpawnDelay = definition.zombieSpawnDelay;
    _copAttackDelay = definition.shotDelay;
    _rewardPerZombie = definition.rewardPerZombie;
    _damagePerShot = definition.damagePerShot;
    _zombieHP = definition.zombieHP;
    _upgradeCost = definition.upgradeCost;
    _isFirstLoaded = false;
    _currentShotDelay = scene().random().range(-kFirstShotStagger, _copAttackDelay);
    _zombieSpawnDelayWait = engine::WaitSeconds{_zombieSpawnDelay};
    _zombies.reserve(static_cast<std::size_t>(std::max(_zombieAmount, 0)) + 1);
    _zombieDeaths.reserve(_zombies.capacity());
    // A floor built inactive starts spawning when it is enabled.
    if (!routine && isLive()) StartSpawning();
    if (_cop) _cop->GenerateBody();
}

void Lane::StartSpawning() { routine = startRoutine(SpawnZombies(_zombieAmount)); }

engine::Routine Lane::SpawnZombies(int amount) {
    for (int i = 0; i < amount; ++i) {
        while (_run->IsAdPlaying) co_await engine::NextFrame{};  // no new zombies behind an ad
        if (ZombieSpawner* spawner = ZombieSpawner::Instance(scene())) spawner->Spawn(*this);
        co_await _zombieSpawnDelayWait;
    }
}

// --- the frame ---------------------------------------------------------------------------------

void Lane::update(float deltaTime) {
    // The floor waits for the welcome picture, and stands still behind an ad.
    const GameManager* game = _run->Instance<GameManager>();
    if (_run->IsAdPlaying || !game || !game->IsWelcomeOver()) return;
    _currentShotDelay += deltaTime;
    if (_currentShotDelay >= _copAttackDelay) {
        _currentShotDelay = 0.0f;
        Shoot();
    }
    ShowRank();
    ShowPlates(game->Money());
    CheckTraining(*game);
}

void Lane::ShowRank() {
    const int rank = _currentUpgradeLevel + 1;
    if (!_parts.rankText || rank == _shownRank) return;
    _parts.rankText->text = "Rank " + std::to_string(rank);
    _shownRank = rank;
}

void Lane::ShowPlates(float money) {
    // A floor at its top rank has nothing left to buy: its plate stays grey however rich the player.
    const bool affordable = money >= _upgradeCost && _currentUpgradeLevel < MaxUpgradeLevel;
    if (_platesShowAffordable == affordable) return;
    show(_parts.upgradeAvailable, affordable);
    show(_parts.upgradeNonavailable, !affordable);
    _platesShowAffordable = affordable;
}

void Lane::CheckTraining(const GameManager& game) {
    const bool offered =
        game.Money() >= _upgradeCost && !game.IsTrainingStepDone(static_cast<int>(TrainingSteps::LaneUpgrade1));
    if (!offered && _hintWithdrawn) return;  // an offer may wait for another hint: it is made every frame
    TrainingManager::OfferHint(scene(), offered, _parts.trainingHand.get(), _parts.trainingOverlay.get());
    _hintWithdrawn = !offered;
}

// --- shooting ----------------------------------------------------------------------------------

void Lane::Shoot() {
    if (_zombies.empty() || !_cop) return;
    _cop->LookAt(_zombies.front()->SceneObject());
    _cop->Shoot();
}

void Lane::OnCopShot(ICop* cop) {
    if (!cop || cop != static_cast<ICop*>(_cop) || _zombies.empty()) return;
    IZombie& target = *_zombies.front();
    const float flight = _settings->BulletLifetime();
    if (BulletSpawner* bullets = BulletSpawner::Instance(scene()))
        bullets->Spawn(_cop->Gunpoint(), target.SceneObject(), flight);
    // The hit lands as the bullet arrives.
    target.ReceiveDamage(_isDoubleDamage ? 2.0f * _damagePerShot : _damagePerShot, flight);
}

void Lane::LaneClicked() {
    if (_run->isBossFight) return;
    GameManager::MarkTrainingStepDone(scene(), TrainingSteps::TapToShoot);
    Shoot();
}

// --- zombies -----------------------------------------------------------------------------------

void Lane::AddZombie(IZombie& zombie) {
    if (std::find(_zombies.begin(), _zombies.end(), &zombie) != _zombies.end()) return;
    _zombies.push_back(&zombie);
    _zombieDeaths.push_back(isLive() ? HearDeathOf(zombie) : EventConnection{});
    if (_cop) zombie.SceneObject().lookAt(_cop->object().position());
}

EventConnection Lane::HearDeathOf(IZombie& zombie) {
    return EventsManager::Of(scene()).AddListener(EventsType::ZombieDied, HandlerOf<&Lane::OnZombieDied>(this),
                                                  &zombie);
}

void Lane::OnZombieDied(IZombie* zombie) {
    const auto found = std::find(_zombies.begin(), _zombies.end(), zombie);
    if (found == _zombies.end()) return;
    _zombieDeaths.erase(_zombieDeaths.begin() + (found - _zombies.begin()));  // and so stops hearing it
    _zombies.erase(found);
    // The replacement comes at once. A spawn routine for one zombie would do no more than this
    // (its wait after the spawn changes nothing), so no routine is started for it.
    if (ZombieSpawner* spawner = ZombieSpawner::Instance(scene())) spawner->Spawn(*this);
}

// --- upgrades ----------------------------------------------------------------------------------

void Lane::UpgradeLane() {
    const Settings& settings = *_settings;
    _currentUpgradeLevel += 1;
    _zombieHP = balance::ZombieHealthAfterUpgrade(settings, _zombieHP);
    _rewardPerZombie = balance::RewardAfterUpgrade(settings, _rewardPerZombie);
    _damagePerShot = balance::DamageAfterUpgrade(settings, _damagePerShot);
    _copAttackDelay = balance::ShotIntervalAfterUpgrade(settings, _copAttackDelay);
    _upgradeCost = balance::UpgradePriceAfterUpgrade(settings, _upgradeCost);
}

void Lane::OnCopClicked(ICop* cop) {
    if (!cop || cop != static_cast<ICop*>(_cop)) return;
    OpenUpgradePopup();
}

void Lane::UpgradeOnClick() {
    show(_parts.copCamera.get(), true);
    OpenUpgradePopup();
}

void Lane::OpenUpgradePopup() {
    if (auto* opener = SceneContext::Of(scene()).Instance<ILaneUpgradeOpener>()) opener->UpgradeLane(*this);
}

void Lane::OnUpgradePopUpClosed() { show(_parts.copCamera.get(), false); }

void Lane::OnDoubleDamage(bool value) { _isDoubleDamage = value; }

}  // namespace game
