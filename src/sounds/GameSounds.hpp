#pragma once
#include <vector>

#include "sounds/AudioManager.hpp"

namespace game {

/// The game's sound clips, synthesised once at start-up (the game ships no sound files), and the
/// designer's set-up of the sound component that plays them.
///
///     GameSounds::shared().wire(scene.createObject("AudioManager").addComponent<AudioManager>());
///
/// Effects peak at most at 0.8 of full scale; the music is a quiet pad that loops without a seam
/// and plays at `kMusicVolume`, well below the effects.
class GameSounds {
public:
    using Clip = AudioManager::Clip;

    /// Volume (0..1) of the music source; the effects source plays at 1.
    static constexpr float kMusicVolume = 0.35f;

    /// Synthesises every clip (about a tenth of a second of work).
    GameSounds();

    /// The clips of this run, made on first use and shared by every scene (they are read-only).
    static const GameSounds& shared();

    /// A cop's pistol shot, about 0.3 s.
    const Clip& CopShot() const { return _copShot; }
    /// Three variants of a dying zombie's groan, 0.5 to 0.7 s.
    const std::vector<Clip>& ZombieDeath() const { return _zombieDeath; }
    /// A two-note chime for upgrades and level-ups.
    const Clip& Upgrade() const { return _upgrade; }
    /// Five low growls and moans, 0.7 to 1.3 s, for the ambient timer and the event's roars.
    const std::vector<Clip>& ZombieAmbient() const { return _zombieAmbient; }
    /// The sniper's heavy crack with its tail, 0.8 s: its length is the sniper's reload.
    const Clip& SniperShot() const { return _sniperShot; }
    /// The van's engine revving up and driving, 2 s.
    const Clip& VanStart() const { return _vanStart; }
    /// The van's engine winding down under the brakes' hiss, 1.1 s.
    const Clip& VanStop() const { return _vanStop; }
    /// A short major fanfare.
    const Clip& BossWin() const { return _bossWin; }
    /// A short, bright fanfare for a level-up, 1.1 s.
    const Clip& LevelUp() const { return _levelUp; }
    /// A falling minor phrase.
    const Clip& BossFail() const { return _bossFail; }
    /// The civilian's high two-tone call for help.
    const Clip& CivilianHelp() const { return _civilianHelp; }
    /// The civilian's falling cry.
    const Clip& CivilianDeath() const { return _civilianDeath; }
    /// A button of the overlay pressed, 0.07 s.
    const Clip& Click() const { return _click; }
    /// The generic shot: the cop's pistol.
    const Clip& Shot() const { return _copShot; }
    /// The background pad, 10 s, made to loop.
    const Clip& Music() const { return _music; }

    /// Every distinct clip once, for tools and checks.
    std::vector<Clip> all() const;

    /// Sets up `manager` as the designer would: a looping music source at `kMusicVolume` and an
    /// effects source at volume 1 on its object, both switches on, every clip handed over, and
    /// the music started. Call once, right after adding the component.
    void wire(AudioManager& manager) const;

private:
    Clip _copShot, _upgrade, _sniperShot, _vanStart, _vanStop, _bossWin, _levelUp, _bossFail, _civilianHelp,
        _civilianDeath, _click, _music;
    std::vector<Clip> _zombieDeath, _zombieAmbient;
};

}  // namespace game
