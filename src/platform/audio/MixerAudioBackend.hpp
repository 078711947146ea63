#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/SilentAudioBackend.hpp"

struct Mix_Chunk;

namespace engine {

/// Plays through the sound device with SDL2_mixer. Each clip is converted to the device's format
/// once, the first time it plays, and kept for the back end's life (the game makes its clips once).
/// Every voice has its own mixer channel; more channels are added when all are busy.
/// Only one can be open at a time, as the device is the process's.
class MixerAudioBackend : public AudioBackend {
public:
    /// Opens the sound device; nullptr when it cannot, with the reason in `error`.
    static std::unique_ptr<MixerAudioBackend> open(std::string* error = nullptr);
    /// The sound device if it opens; otherwise a silent back end on `clock`, with a warning
    /// in the developer log. Never fails.
    static std::unique_ptr<AudioBackend> openOrSilent(SilentAudioBackend::Clock clock);

private:
    struct DeviceOpened {
        explicit DeviceOpened() = default;
    };

public:
    /// Made only by `open`, once the device is open.
    explicit MixerAudioBackend(DeviceOpened);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    float volume(VoiceId voice) const override;
    void stopAll() override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    Mix_Chunk* chunkFor(const AudioClip& clip);
    /// A channel with nothing playing, or -1 when none can be had.
    int freeChannel();
    /// The channel of a playing voice, or -1.
    int channelOf(VoiceId voice) const;

    std::unordered_map<std::uint64_t, Chunk> chunks_;  // by clip id
    std::vector<std::uint32_t> channelSerials_;        // the voice on each channel
};

}  // namespace engine
