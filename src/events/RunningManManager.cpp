#include "events/RunningManManager.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "actors/ZombieMeleeBehaviour.hpp"
#include "actors/ZombieMoveBehaviour.hpp"
#include "core/Balance.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/IBuilding.hpp"
#include "core/ILane.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "events/EventZombie.hpp"
#include "events/IEventScreens.hpp"
#include "events/RunningMan.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Random.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sounds/AudioManager.hpp"
#include "tutorial/TrainingManager.hpp"

namespace game {

namespace {

// A run is over once the civilian is this close to its end (squared distance).
constexpr float kArrivedSquared = 0.1f;
// The lone zombie's reward is this many seconds of the best floor's income.
constexpr float kSoloRewardSeconds = 5.0f;
// The lone zombie asks for its lesson while it crosses the middle of the street.
constexpr float kHintHalfWidth = 0.5f;
constexpr float kRoarVolume = 0.75f;

float distanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

// --- life ------------------------------------------------------------------------------------

void RunningManManager::onCreate() {
    if (!ClaimInstance()) return;
    _settings = SceneContext::Of(scene()).Balance();
    _zombiesToKill.reserve(static_cast<std::size_t>(std::max(_zombiesAmount, 0)));
}

void RunningManManager::onDestroy() { ReleaseInstance(); }

void RunningManManager::onEnable() {
    EventsManager& bus = EventsManager::Of(scene());
    _listening.push_back(bus.AddListener(EventsType::ZombieDied, HandlerOf<&RunningManManager::OnZombieDied>(this)));
    _listening.push_back(
        bus.AddListener(EventsType::RunningManEntry, HandlerOf<&RunningManManager::OnRunningManEnterCamera>(this)));
}

void RunningManManager::onDisable() { _listening.clear(); }

// --- the chase -------------------------------------------------------------------------------

void RunningManManager::StartEvent() {
    _runs = 0;
    _runningManPoolID = -1;  // each chase has a civilian of its own
    Clean();
    stopAllRoutines();
    // The pack is kept: the survivors of an interrupted chase are the pack of this one.
    Spawn();
}

void RunningManManager::Spawn() {
    Clean();
    if (!SceneContext::Of(scene()).isBossFight) startRoutine(SpawnRoutine());
}

void RunningManManager::Clean() {
    DestroySoloZombie();
    for (auto zombie = _zombiesToKill.rbegin(); zombie != _zombiesToKill.rend(); ++zombie)
        (*zombie)->SceneObject().setActive(false);
    DestroyCivilian();
}

void RunningManManager::EndEvent() {
    // The zombies go at the end of the frame; the pack is empty from now on.
    for (auto zombie = _zombiesToKill.rbegin(); zombie != _zombiesToKill.rend(); ++zombie)
        scene().destroy((*zombie)->SceneObject());
    _zombiesToKill.clear();
    DestroyCivilian();
    // A run still bringing its zombies on has nobody left to bring.
    stopAllRoutines();
}

engine::Routine RunningManManager::SpawnRoutine() {
    if (_runningMen.empty() || _eventZombies.empty()) {
        engine::Log::error("RunningManManager has no civilian or no event zombie to send");
        co_return;
    }
    ++_runs;
    GenerateStartAndFinish();
    if (_runningManPoolID < 0) {
        engine::Log::info("Regenerete running man");
        _runningManPoolID = scene().random().range(0, static_cast<int>(_runningMen.size()));
    }
    engine::SceneObject& civilian =
        _runningMen[static_cast<std::size_t>(_runningManPoolID)].instantiate(scene()).object();
    civilian.setPosition(civilian.position() + StartPoint());
    civilian.lookAt(_finish->position());
    civilian.setParent(&object(), true);
    _runningMan = &civilian;

    co_await engine::WaitSeconds{_delayBeforeZombies * scene().random().range(0.75f, 1.25f)};
    // A new pack is made whole, out of sight, before its first zombie runs: the chase cannot be
    // won by killing the first few while the others are still to come.
    if (_zombiesToKill.empty()) {
        for (int i = 0; i < _zombiesAmount; ++i) {
            EventZombie& zombie = NewEventZombie();
            zombie.object().setActive(false);
            _zombiesToKill.push_back(&zombie);
        }
    }
    // The pack comes on in list order, each zombie once. The list may shrink meanwhile (a
    // zombie already on the street is killed), so the order is taken from a copy, and a zombie
    // that has left the pack since is passed over.
    const std::vector<IZombie*> comingOn = _zombiesToKill;
    for (IZombie* zombie : comingOn) {
        if (SceneContext::Of(scene()).isBossFight) break;
        if (!IsListed(zombie)) continue;
        zombie->SceneObject().setActive(true);
        PlaceEventZombie(zombie->SceneObject());
        InitPackZombie(*zombie->SceneObject().getComponent<EventZombie>());
        co_await engine::WaitSeconds{_delayBetweenZombies};
    }
}

void RunningManManager::GenerateStartAndFinish() {
    if (_start) {
        std::swap(_start, _finish);
    } else if (scene().random().value() > 0.5f) {
        _start = _position1;
        _finish = _position2;
    } else {
        _start = _position2;
        _finish = _position1;
    }
}

glm::vec3 RunningManManager::StartPoint() const {
    return _start->position() + _start->up() * scene().random().range(-1.0f, 1.0f);
}

void RunningManManager::PlaceEventZombie(engine::SceneObject& zombie) {
    zombie.setPosition(StartPoint());
    zombie.lookAt(_finish->position());
    zombie.setParent(&object(), true);
}

void RunningManManager::InitPackZombie(EventZombie& zombie) const {
    zombie.Init(static_cast<float>(_zombieHealth), _zombieSpeed, 0.0f, 0.0f, 0,
                std::make_shared<ZombieMoveBehaviour>(zombie), std::make_shared<ZombieMeleeBehaviour>(zombie));
}

EventZombie& RunningManManager::NewEventZombie() {
    const int kind = scene().random().range(0, static_cast<int>(_eventZombies.size()));
    return _eventZombies[static_cast<std::size_t>(kind)].instantiate(scene());
}

bool RunningManManager::IsListed(const IZombie* zombie) const {
    return std::find(_zombiesToKill.begin(), _zombiesToKill.end(), zombie) != _zombiesToKill.end();
}

// --- the frame -------------------------------------------------------------------------------

void RunningManManager::update(float deltaTime) {
    const SceneContext& run = SceneContext::Of(scene());
    if (run.IsAdPlaying) return;
    if (run.isBossFight) {
        Clean();
        return;
    }
    if (_soloZombie) {
        const float x = _soloZombie->position().x;
        if (x > -kHintHalfWidth && x < kHintHalfWidth) {
            if (TrainingManager* training = TrainingManager::Instance(scene())) training->TrainingRunningMan();
        }
    }
    if (_runningMan) {
        Roar(deltaTime);
        RunCivilian(deltaTime);
    }
}

void RunningManManager::Roar(float deltaTime) {
    _currentRoarDelay += deltaTime;
    const float delay = _zombieRoarDelay;
    if (_currentRoarDelay < delay) return;
    // The next roar comes 0.5 to 1.5 delays after this one.
    _currentRoarDelay = scene().random().range(-delay, delay) * 0.5f;
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayAmbient(kRoarVolume);
}

void RunningManManager::RunCivilian(float deltaTime) {
    const glm::vec3 from = _runningMan->position();
    const glm::vec3 to = _finish->position();
    const float left = glm::distance(from, to);
    const float step = _zombieSpeed * deltaTime;
    _runningMan->setPosition(step >= left ? to : from + (to - from) * (step / left));
    if (distanceSquared(_runningMan->position(), to) < kArrivedSquared) FinishRun();
}

void RunningManManager::FinishRun() {
    DestroyCivilian();
    if (_zombiesToKill.empty()) return;
    if (_runs >= _runsCap) {
        LoseCivilian();
    } else {
        Spawn();  // the next run, the other way
    }
}

void RunningManManager::LoseCivilian() {
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayCivilianDeath();
    Clean();
    EndEvent();
}

void RunningManManager::DestroyCivilian() {
    if (!_runningMan) return;
    scene().destroy(*_runningMan);
    _runningMan = nullptr;
}

void RunningManManager::DestroySoloZombie() {
    if (!_soloZombie) return;
    scene().destroy(*_soloZombie);
    _soloZombie = nullptr;
}

// --- news ------------------------------------------------------------------------------------

void RunningManManager::OnRunningManEnterCamera() {
    if (!_runningMan) return;
    const glm::vec3 at = _runningMan->position();
    if (distanceSquared(at, _start->position()) < distanceSquared(at, _finish->position())) EventReminder();
}

void RunningManManager::EventReminder() {
    if (auto* screens = SceneContext::Of(scene()).Instance<IEventScreens>()) screens->ShowEventReminderPopUp();
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayCivilianHelp();
}

void RunningManManager::OnZombieDied(IZombie* zombie) {
    const auto listed = std::find(_zombiesToKill.begin(), _zombiesToKill.end(), zombie);
    if (listed == _zombiesToKill.end()) return;
    _zombiesToKill.erase(listed);
    if (!_zombiesToKill.empty()) return;
    EndEvent();
    // The civilian's thanks: the balance's ChasePrizeSeconds of what the building earns in play.
    float prize = 0.0f;
    if (GameManager* game = GameManager::Instance(scene())) {
        prize = balance::Saturated(_settings->ChasePrizeSeconds() * game->PlayIncome());
        game->ChangeMoneyAmount(prize);
    }
    if (auto* screens = SceneContext::Of(scene()).Instance<IEventScreens>()) screens->ShowEventPopUp(prize);
}

void RunningManManager::Forget(EventZombie& zombie) {
    if (_soloZombie == &zombie.object()) _soloZombie = nullptr;
    const auto listed = std::find(_zombiesToKill.begin(), _zombiesToKill.end(), static_cast<IZombie*>(&zombie));
    if (listed == _zombiesToKill.end()) return;
    // A pack zombie that ran off the street leaves the pack. If it was the last one, nobody is
    // left to chase the civilian: the chase ends, neither won (no popup) nor lost (no cry).
    _zombiesToKill.erase(listed);
    if (_zombiesToKill.empty()) EndEvent();
}

void RunningManManager::Forget(RunningMan& civilian) {
    if (_runningMan == &civilian.object()) _runningMan = nullptr;
}

// --- the lone zombie -------------------------------------------------------------------------

void RunningManManager::SpawnSoloZombie() {
    if (_runningMan || _soloZombie || _eventZombies.empty()) return;
    GenerateStartAndFinish();
    float best = 0.0f;
    if (const auto* building = SceneContext::Of(scene()).Instance<IBuilding>()) {
        for (const ILane* lane : building->Lanes()) best = std::max(best, lane->LaneIncomePerSecond());
    }
    EventZombie& zombie = NewEventZombie();
    PlaceEventZombie(zombie.object());
    zombie.Init(static_cast<float>(_zombieHealth), _zombieSpeed, best * kSoloRewardSeconds,
                _settings->ZombieRewardLifetime(), 0, std::make_shared<ZombieMoveBehaviour>(zombie),
                std::make_shared<ZombieMeleeBehaviour>(zombie));
    _soloZombie = &zombie.object();
}

}  // namespace game
