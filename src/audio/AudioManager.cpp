/*
 * Registers one component as the shared Instance until it is destroyed; the static mute query
 * reads the effects source through it.
 */
#include "audio/AudioManager.hpp"

#include "platform/AudioSource.hpp"

// Skeleton: the sound component is being written; these bodies only keep the program linking.

namespace game {

// The null checks must come before mute(); with no manager the answer is true.
bool AudioManager::AreSoundsMuted() { return !Instance || !Instance->_sounds || Instance->_sounds->mute(); }
void AudioManager::MuteMusic() {}
void AudioManager::MuteSounds() {}
void AudioManager::PlayShot() {}
void AudioManager::PlaySniperShot(float) {}
void AudioManager::PlayVanStart(bool) {}
void AudioManager::PlayVanStop() {}
void AudioManager::PlayAmbient(float) {}
void AudioManager::PlayBossWin() {}
void AudioManager::PlayBossFail() {}
void AudioManager::PlayLaneUpgrade() {}
void AudioManager::PlayCivilianHelp() {}
void AudioManager::PlayCivilianDeath() {}
void AudioManager::onCreate() {
    // The first component created keeps the slot; a later duplicate leaves it alone.
    if (!Instance) Instance = this;
}
void AudioManager::onDestroy() {
    // Without this test, destroying a duplicate would unregister the first.
    if (Instance == this) Instance = nullptr;
}
void AudioManager::Play(const Clip&) {}
engine::AudioSource* AudioManager::PlayClipAt(const Clip&) { return nullptr; }

}  // namespace game
