/*
 * Plays the game's clips by two routes. Play hands a clip to the shared effects source and leaves
 * muting to it, while PlayClipAt checks the mute flag once and then gives the sniper, van or
 * ambient sound its own temporary object, whose volume can be set alone. Both switches live in the
 * sources' mute flags, so there is no second copy to keep in step.
 */
#include "sounds/AudioManager.hpp"

#include <algorithm>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Random.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {
namespace {

/// Seconds an optional clip plays; an unset clip lasts no time at all.
float lengthOf(const AudioManager::Clip& clip) { return clip ? clip->length() : 0.0f; }

}  // namespace

void AudioManager::onCreate() { ClaimInstance(); }

void AudioManager::onDestroy() { ReleaseInstance(); }

bool AudioManager::AreSoundsMuted(engine::Scene& scene) {
    const AudioManager* audio = Instance(scene);
    return !audio || audio->soundsMuted();
}

bool AudioManager::soundsMuted() const { return !_sounds || _sounds->mute(); }

void AudioManager::MuteMusic() {
    if (_music) _music->setMute(!_music->mute());
}

void AudioManager::MuteSounds() {
    if (_sounds) _sounds->setMute(!_sounds->mute());
}

void AudioManager::MuteAll() {
    // A missing source counts as muted, so it cannot block the unmuting. With music on and effects
    // muted, the first call mutes both and the next unmutes both.
    const bool allMuted = (!_music || _music->mute()) && (!_sounds || _sounds->mute());
    if (_music) _music->setMute(!allMuted);
    if (_sounds) _sounds->setMute(!allMuted);
}

// The key works wherever the player is, popups and ads included: it touches nothing but sound.
void AudioManager::update(float) {
    if (IsTheInstance() && scene().system<engine::Input>().keyDown(engine::Key::M)) MuteAll();
}

void AudioManager::Play(const Clip& clip) {
    if (clip && _sounds) _sounds->playOneShot(clip);
}

engine::AudioSource* AudioManager::PlayClipAt(const Clip& clip) {
    if (soundsMuted()) return nullptr;
    engine::SceneObject& holder = scene().createObject("TempAudio");
    auto& source = holder.addComponent<engine::AudioSource>(clip);
    source.play();
    // The returned source dies with its holder, so callers use it at once and must not keep it.
    scene().destroy(holder, lengthOf(clip));
    return &source;
}

void AudioManager::PlayShot() { Play(_shot); }
void AudioManager::PlayBossWin() { Play(_bossWin); }
void AudioManager::PlayBossFail() { Play(_bossFail); }
void AudioManager::PlayLaneUpgrade() { Play(_upgrade); }
void AudioManager::PlayLevelUp() { Play(_levelUp); }
void AudioManager::PlayClick() { Play(_click); }
void AudioManager::PlayCivilianHelp() { Play(_civilianHelp); }
void AudioManager::PlayCivilianDeath() { Play(_civilianDeath); }

void AudioManager::PlaySniperShot(float volume) {
    if (engine::AudioSource* source = PlayClipAt(_sniperShot)) source->setVolume(volume);
    startRoutine(SniperShot());
}

engine::Routine AudioManager::SniperShot() {
    _isSniperShotReady = false;
    co_await engine::WaitSeconds{lengthOf(_sniperShot)};
    _isSniperShotReady = true;
}

void AudioManager::PlayVanStart(bool addStopSound) {
    engine::AudioSource* source = PlayClipAt(_vanStart);
    // The wait belongs to the manager because the clip's own object is destroyed when the clip
    // ends. PlayVanStop checks the mute flag again, so effects muted meanwhile silence the stop
    // too.
    if (source && addStopSound) invoke(lengthOf(source->clip()), [this] { PlayVanStop(); });
}

void AudioManager::PlayVanStop() { PlayClipAt(_vanStop); }

void AudioManager::PlayAmbient(float volume) {
    // Leaving before the draw means a muted call uses up no random number and keeps the last clip
    // remembered.
    if (soundsMuted()) return;
    if (_zombieAmbientSounds.empty()) {
        engine::Log::error("Add ambient sounds to AudioManager");
        return;
    }
    const int count = static_cast<int>(_zombieAmbientSounds.size());
    const Clip& drawn = _zombieAmbientSounds[static_cast<std::size_t>(scene().random().range(0, count))];
    _lastAmbient = ambientAvoidingRepeat(drawn);
    if (engine::AudioSource* source = PlayClipAt(_lastAmbient)) source->setVolume(volume);
}

// `drawn` must come from the list, or the search would run past its end. With clips A, B, C, a
// repeated A or B becomes C and a repeated C becomes A; a lone clip just repeats.
const AudioManager::Clip& AudioManager::ambientAvoidingRepeat(const Clip& drawn) const {
    if (drawn != _lastAmbient) return drawn;
    // A repeat becomes the list's last clip, or its first when the repeat is the last one.
    const auto first = std::find(_zombieAmbientSounds.begin(), _zombieAmbientSounds.end(), drawn);
    const bool isLast = first + 1 == _zombieAmbientSounds.end();
    return isLast ? _zombieAmbientSounds.front() : _zombieAmbientSounds.back();
}

}  // namespace game
