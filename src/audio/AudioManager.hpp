#pragma once
#include <memory>
#include <vector>

#include "platform/Component.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// The game's one sound component: the music and effects sources (their mute flags are the
/// player's two switches) and the shared clips that other parts ask for by name.
class AudioManager : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static inline AudioManager* Instance = nullptr;

    /// The music source; its mute flag is the music switch.
    engine::AudioSource* Music() const { return _music; }
    /// The effects source; its mute flag is the sound-effects switch.
    engine::AudioSource* Sounds() const { return _sounds; }
    /// True when the effects switch is off (or there is no effects source).
    static bool AreSoundsMuted();
    bool IsSniperShotReady() const { return _isSniperShotReady; }

    void MuteMusic();
    void MuteSounds();
    void PlayShot();
    void PlaySniperShot(float volume);
    void PlayVanStart(bool addStopSound);
    void PlayVanStop();
    void PlayAmbient(float volume);
    void PlayBossWin();
    void PlayBossFail();
    void PlayLaneUpgrade();
    void PlayCivilianHelp();
    void PlayCivilianDeath();

    // Designer values, set by the scene before the object wakes.
    engine::AudioSource* _music = nullptr;
    engine::AudioSource* _sounds = nullptr;
    Clip _bossWin, _bossFail, _upgrade, _vanStart, _vanStop, _shot, _sniperShot, _civilianHelp,
        _civilianDeath;
    std::vector<Clip> _zombieAmbientSounds;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void Play(const Clip& clip);
    engine::AudioSource* PlayClipAt(const Clip& clip);

    Clip _lastAmbient;
    bool _isSniperShotReady = true;
};

}  // namespace game
