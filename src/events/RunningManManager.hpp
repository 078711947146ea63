#pragma once
#include "core/IStreetEvents.hpp"
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"

namespace game {

/// Runs the running-man chase and the lone event zombie.
class RunningManManager : public engine::Component,
                          public IStreetEvents,
                          public SingleInstance<RunningManManager, IStreetEvents> {
public:
    /// Starts a running-man chase.
    void StartEvent() override;
    /// Sends one lone event zombie onto the ground floor.
    void SpawnSoloZombie() override;
    /// Seconds the reminder popup stays up.
    float EventReminderDuration() const { return _eventReminderDuration; }

    float _eventReminderDuration = 1.0f;

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace game
