#include "platform/audio/SilentAudioBackend.hpp"

#include <algorithm>

#include "platform/audio/AudioClip.hpp"

namespace engine {

SilentAudioBackend::SilentAudioBackend(Clock clock) : clock_(std::move(clock)) { voices_.reserve(32); }

VoiceId SilentAudioBackend::play(const AudioClip& clip, float volume, bool loop) {
    if (clip.samples().empty()) return {};
    const double now = clock_();
    const std::size_t slot = freeSlot(now);
    Voice& voice = voices_[slot];
    voice = Voice{nextSerial(), now + static_cast<double>(clip.length()), loop, std::clamp(volume, 0.0f, 1.0f)};
    nextSearch_ = slot + 1;
    return {static_cast<std::uint32_t>(slot), voice.serial};
}

std::size_t SilentAudioBackend::freeSlot(double now) {
    // Voices mostly end in the order they started (a building of cops firing the same shot), so
    // the slot after the last one given out is the likeliest to be free: the search starts
    // there and goes round, instead of passing every busy voice from the first each time.
    const std::size_t count = voices_.size();
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t slot = (nextSearch_ + step) % count;
        if (!plays(voices_[slot], now)) return slot;
    }
    voices_.emplace_back();
    return count;
}

const SilentAudioBackend::Voice* SilentAudioBackend::find(VoiceId voice) const {
    if (!voice || voice.slot >= voices_.size()) return nullptr;
    const Voice& candidate = voices_[voice.slot];
    return candidate.serial == voice.serial && plays(candidate, clock_()) ? &candidate : nullptr;
}

void SilentAudioBackend::stop(VoiceId voice) {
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
