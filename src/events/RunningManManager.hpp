#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/EventConnection.hpp"
#include "core/IStreetEvents.hpp"
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Routine.hpp"
#include "platform/scene/Template.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class EventZombie;
class IZombie;
class RunningMan;
class Settings;

/// Runs the running-man chase and the lone event zombie. A civilian runs from one end of the
/// street to the other with a pack of event zombies after him; the player snipes the pack. He
/// turns back at the end and the survivors follow at full health, for at most `_runsCap` runs.
/// Between chases a lone event zombie walks the same stretch, worth a few seconds of the best
/// floor's income.
///
/// The civilian, the pack and the lone zombie are made from the templates here, live under this
/// object while they exist and never enter the zombie spawner's pools.
class RunningManManager : public engine::Component,
                          public IStreetEvents,
                          public SingleInstance<RunningManManager, IStreetEvents> {
public:
    /// Starts a chase from its first run, with the pack left over from an interrupted one if any.
    void StartEvent() override;
    /// Sends one lone event zombie along the street, unless a civilian or a lone zombie is out.
    void SpawnSoloZombie() override;
    /// Removes the pack and the civilian.
    void EndEvent();
    /// Seconds the reminder popup stays up.
    float EventReminderDuration() const { return _eventReminderDuration; }

    /// An event zombie is going away (killed and faded, or run off the street into a
    /// "Destructor" volume): it is no longer the lone zombie nor part of the pack.
    void Forget(EventZombie& zombie);
    /// The civilian is going away: he no longer runs.
    void Forget(RunningMan& civilian);

    // Designer values.
    float _delayBeforeZombies = 0.4f;
    float _eventReminderDuration = 1.0f;
    float _delayBetweenZombies = 0.2f;
    float _zombieSpeed = 3.0f;
    float _zombieRoarDelay = 1.0f;
    int _zombiesAmount = 6;
    int _zombieHealth = 6;
    int _runsCap = 3;
    engine::SceneObject* _position1 = nullptr;
    engine::SceneObject* _position2 = nullptr;
    std::vector<engine::Template<RunningMan>> _runningMen;
    std::vector<engine::Template<EventZombie>> _eventZombies;

    // What runs now, readable for the interface and tests.
    int Runs() const { return _runs; }
    const std::vector<IZombie*>& Pack() const { return _zombiesToKill; }
    engine::SceneObject* Civilian() const { return _runningMan; }
    engine::SceneObject* SoloZombie() const { return _soloZombie; }
    engine::SceneObject* Start() const { return _start; }
    engine::SceneObject* Finish() const { return _finish; }

protected:
    void onCreate() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    void update(float deltaTime) override;

private:
    // The scene's designer data, taken from its context at creation.
    std::shared_ptr<const Settings> _settings;
    void Clean();
    void Spawn();
    engine::Routine SpawnRoutine();
    void BringOnPack();
    void GenerateStartAndFinish();
    void EventReminder();
    void OnZombieDied(IZombie* zombie);
    void OnRunningManEnterCamera();

    void PlaceEventZombie(engine::SceneObject& zombie);
    void InitPackZombie(EventZombie& zombie) const;
    EventZombie& NewEventZombie();
    void Roar(float deltaTime);
    void RunCivilian(float deltaTime);
    void FinishRun();
    void LoseCivilian();
    void DestroyCivilian();
    void DestroySoloZombie();
    bool IsListed(const IZombie* zombie) const;
    glm::vec3 StartPoint() const;

    float _currentRoarDelay = 0.0f;
    int _runs = 0;
    std::vector<IZombie*> _zombiesToKill;
    engine::SceneObject* _start = nullptr;
    engine::SceneObject* _finish = nullptr;
    engine::SceneObject* _runningMan = nullptr;
    engine::SceneObject* _soloZombie = nullptr;
    int _runningManPoolID = -1;
    std::vector<EventConnection> _listening;  // its handlers on the bus while enabled
};

}  // namespace game
