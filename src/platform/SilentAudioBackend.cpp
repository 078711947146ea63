/*
 * Keeps the books for sounds without producing any output: a voice counts as playing according to
 * the clock passed in. Starting a clip takes a slot in voices_ and returns a handle of slot number
 * and serial. Later calls pass that handle through find, which accepts it only while the slot
 * still holds the same serial and still plays, so an old handle cannot touch a newer sound in its
 * slot.
 */
#include "platform/SilentAudioBackend.hpp"

#include <algorithm>

#include "platform/AudioClip.hpp"

namespace engine {

// The 32 is capacity set aside, not a limit: play adds further voices when none is free.
SilentAudioBackend::SilentAudioBackend(Clock clock) : clock_(std::move(clock)) { voices_.reserve(32); }

VoiceId SilentAudioBackend::play(const AudioClip& clip, float volume, bool loop) {
    if (clip.samples().empty()) return {};
    const double now = clock_();
    // Reuses the first slot that no longer plays, so voices_ grows only when every voice is busy.
    auto slot = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return !plays(v, now); });
    if (slot == voices_.end()) slot = voices_.insert(voices_.end(), Voice{});
    *slot = Voice{nextSerial(), now + static_cast<double>(clip.length()), loop, std::clamp(volume, 0.0f, 1.0f)};
    return {static_cast<std::uint32_t>(slot - voices_.begin()), slot->serial};
}

const SilentAudioBackend::Voice* SilentAudioBackend::find(VoiceId voice) const {
    if (!voice || voice.slot >= voices_.size()) return nullptr;
    const Voice& candidate = voices_[voice.slot];
    return candidate.serial == voice.serial && plays(candidate, clock_()) ? &candidate : nullptr;
}

void SilentAudioBackend::stop(VoiceId voice) {
    // The handle's serial no longer matches, so find rejects it from now on.
    if (Voice* playing = find(voice)) playing->serial = 0;
}

bool SilentAudioBackend::isPlaying(VoiceId voice) const { return find(voice) != nullptr; }

void SilentAudioBackend::setVolume(VoiceId voice, float volume) {
    if (Voice* playing = find(voice)) playing->volume = std::clamp(volume, 0.0f, 1.0f);
}

float SilentAudioBackend::volume(VoiceId voice) const {
    const Voice* playing = find(voice);
    return playing ? playing->volume : 0.0f;
}

std::size_t SilentAudioBackend::playingVoices() const {
    const double now = clock_();
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return plays(v, now); }));
}

void SilentAudioBackend::stopAll() {
    for (Voice& voice : voices_) voice.serial = 0;
}

}  // namespace engine
