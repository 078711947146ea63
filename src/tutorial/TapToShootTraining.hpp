#pragma once
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"

namespace game {

/// The tap-to-shoot lesson's hint: it shows from the end of the welcome picture, stays at least
/// `_minDuration` even when the player taps a floor at once, and goes after `_maxDuration` at the
/// latest, the lesson then counting as learnt. It waits behind an ad, as the game does, and
/// takes no part in the one-hint-at-a-time rule.
class TapToShootTraining : public engine::Component {
public:
    float _minDuration = 2.0f;  // seconds
    float _maxDuration = 5.0f;  // seconds
    /// The hint: a hand tapping a floor.
    engine::ObjectHandle stuff;
    /// Seconds counted since the welcome picture went.
    float _currentTimer = 0.0f;

protected:
    void update(float deltaTime) override;

private:
    void Hide();
};

}  // namespace game
