#pragma once

namespace game {

/// What happens in the street from time to time, as the game state's timers start it.
class IStreetEvents {
public:
    virtual ~IStreetEvents() = default;
    /// Starts the running-man chase.
    virtual void StartEvent() = 0;
    /// Sends a lone event zombie along the street.
    virtual void SpawnSoloZombie() = 0;
};

}  // namespace game
