#pragma once

namespace game {

/// The zombies' ambient groans, as the game state's timer asks for them.
class IAmbientSounds {
public:
    virtual ~IAmbientSounds() = default;
    /// One ambient zombie clip at `volume` (0..1).
    virtual void PlayAmbient(float volume) = 0;
};

}  // namespace game
