#pragma once

namespace game {

/// The HUD as the tutorial asks for it: the running-man hint brings the street back into view.
class ITrainingHud {
public:
    virtual ~ITrainingHud() = default;
    /// The building camera jumps back to where it started, where the ground floor and the street
    /// are in view.
    virtual void ResetCamera() = 0;
};

}  // namespace game
