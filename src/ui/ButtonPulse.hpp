#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// Makes a button pulse (a punch of its scale that springs back) every few seconds while it is
/// ready to: the level-up button when the bar is full, the boss button when the room is open.
class ButtonPulse : public engine::Component {
public:
    bool _IsReadyToPulse = false;
    float elasticity = 1.0f;           ///< how far the scale overshoots on the way back (0 to 1)
    float _pulseForce = 0.15f;         ///< added to each scale axis
    float _pulseDuration = 0.0f;       ///< seconds of one pulse; designer
    float _delayBetweenPulses = 5.0f;  // seconds
    int vibrations = 10;
    float timer = 0.0f;  ///< seconds since the last pulse

protected:
    void update(float deltaTime) override;
};

}  // namespace game
