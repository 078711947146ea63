#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.hpp"

namespace engine {

/// A back end without a device that still keeps time: a voice plays for its clip's length
/// (a looping one until it is stopped), measured on the clock it is given, so the game sees
/// the same playing state and clip lengths with or without sound.
class SilentAudioBackend : public AudioBackend {
public:
    /// The current time in seconds.
    using Clock = std::function<double()>;

    explicit SilentAudioBackend(Clock clock);

    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    float volume(VoiceId voice) const override;
    void stopAll() override;

    /// How many voices play now.
    std::size_t playingVoices() const;

private:
    struct Voice {
        std::uint32_t serial = 0;
        double endTime = 0.0;  // seconds on the clock
        bool loop = false;
        float volume = 0.0f;
    };

    /// A slot whose voice has ended, or a new one.
    std::size_t freeSlot(double now);
    const Voice* find(VoiceId voice) const;
    Voice* find(VoiceId voice) { return const_cast<Voice*>(std::as_const(*this).find(voice)); }
    bool plays(const Voice& voice, double now) const {
        return voice.serial != 0 && (voice.loop || now < voice.endTime);
    }

    Clock clock_;
    std::vector<Voice> voices_;   // slots are reused once their voice has ended
    std::size_t nextSearch_ = 0;  // where the search for a free slot starts
};

}  // namespace engine
