#pragma once
#include <memory>
#include <vector>

#include "core/IAmbientSounds.hpp"
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Routine.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// The game's one sound component: the music and effects sources (their mute flags are the
/// player's two switches) and the shared clips that other parts ask for by name. It also paces
/// the sniper: after a sniper shot the sniper is not ready until the shot's clip has run out.
///
/// The scene puts it on an object with two `engine::AudioSource`s and sets the designer values
/// below (see `GameSounds::wire`). A second one that wakes while one exists destroys its own
/// object, so calls through `Instance` always reach the first.
class AudioManager : public engine::Component,
                     public IAmbientSounds,
                     public SingleInstance<AudioManager, IAmbientSounds> {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    /// The music source; its mute flag is the music switch.
    engine::AudioSource* Music() const { return _music; }
    /// The effects source; its mute flag is the sound-effects switch.
    engine::AudioSource* Sounds() const { return _sounds; }
    /// True when the effects switch is off (or there is no sound component or effects source).
    /// Actors with sounds of their own stay silent while it holds.
    static bool AreSoundsMuted(engine::Scene& scene);
    /// False from a sniper shot until its clip's length (in game seconds) has passed.
    bool IsSniperShotReady() const { return _isSniperShotReady; }

    /// Turns the music switch over.
    void MuteMusic();
    /// Turns the sound-effects switch over. Short-lived sources already playing play to their end.
    void MuteSounds();
    /// Mutes music and effects together, or unmutes both when both are muted (the M key).
    void MuteAll();
    /// The shot clip, once on the effects source.
    void PlayShot();
    /// The sniper's shot on a short-lived source at `volume` (0..1), and the reload wait, which
    /// runs with the effects switch off too.
    void PlaySniperShot(float volume);
    /// The van's start clip on a short-lived source; with `addStopSound` the stop clip follows
    /// when the start clip ends. With the effects switch off nothing plays and nothing follows.
    void PlayVanStart(bool addStopSound);
    /// The van's stop clip on a short-lived source.
    void PlayVanStop();
    /// One ambient zombie clip on a short-lived source at `volume` (0..1), never the same clip
    /// twice in a row when there are several.
    void PlayAmbient(float volume) override;
    void PlayBossWin();
    void PlayBossFail();
    /// A floor upgrade, a level-up, an improved instant-money bonus.
    void PlayLaneUpgrade();
    /// The level-up's fanfare (the button plays it over the upgrade's chime).
    void PlayLevelUp();
    /// A button of the overlay pressed.
    void PlayClick();
    void PlayCivilianHelp();
    void PlayCivilianDeath();

    // Designer values, set by the scene before the object wakes.
    engine::AudioSource* _music = nullptr;
    engine::AudioSource* _sounds = nullptr;
    Clip _bossWin, _bossFail, _upgrade, _levelUp, _vanStart, _vanStop, _shot, _sniperShot, _civilianHelp,
        _civilianDeath, _click;
    std::vector<Clip> _zombieAmbientSounds;

protected:
    void onCreate() override;
    void onDestroy() override;
    void update(float deltaTime) override;

private:
    /// `clip` once on the effects source; an unset clip plays nothing.
    void Play(const Clip& clip);
    /// `clip` on a new "TempAudio" object that is destroyed when the clip ends; nullptr (and
    /// nothing plays) while the effects switch is off.
    engine::AudioSource* PlayClipAt(const Clip& clip);
    /// The sniper's reload: not ready for the length of its shot clip.
    engine::Routine SniperShot();
    bool soundsMuted() const;
    /// The clip to play when `drawn` came up: the ambient list's rule against repeats.
    const Clip& ambientAvoidingRepeat(const Clip& drawn) const;

    Clip _lastAmbient;
    bool _isSniperShotReady = true;
};

}  // namespace game
