#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// Runs the running-man chase and the lone event zombie.
class RunningManManager : public engine::Component {
public:
    static inline RunningManManager* Instance = nullptr;

    /// Starts a running-man chase.
    void StartEvent();
    /// Sends one lone event zombie onto the ground floor.
    void SpawnSoloZombie();

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace game
