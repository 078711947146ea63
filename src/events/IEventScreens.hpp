#pragma once

namespace game {

/// The screens of the running-man chase, as the chase asks for them: the HUD implements them.
class IEventScreens {
public:
    virtual ~IEventScreens() = default;
    /// The chase is won: the last zombie of the pack fell, and the chase paid `prize` ($).
    virtual void ShowEventPopUp(float prize) = 0;
    /// The civilian came into view at the start of a run: a short call to look at the street
    /// (shown only when the player has scrolled away from it and no boss fight runs).
    virtual void ShowEventReminderPopUp() = 0;
};

}  // namespace game
