#pragma once
#include <cstdint>

namespace engine {

class AudioClip;

/// One clip playing on a back end. Ids are never reused within a run, so an id kept after its
/// sound ended, or after the back end was replaced, simply reads as not playing.
struct VoiceId {
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;  // 0 never names a voice

    explicit operator bool() const { return serial != 0; }
    bool operator==(const VoiceId&) const = default;
};

/// Where sound goes: the sound device, or nowhere while still keeping time.
/// Volumes are 0 (silent) to 1 (the clip as recorded).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts `clip` at `volume`, once or looping until stopped. An empty id when nothing plays
    /// (an empty clip, no free voice).
    virtual VoiceId play(const AudioClip& clip, float volume, bool loop) = 0;
    /// Stops the voice; nothing happens when it has already ended.
    virtual void stop(VoiceId voice) = 0;
    /// True while the voice plays (a muted voice at volume 0 plays too).
    virtual bool isPlaying(VoiceId voice) const = 0;
    /// Changes the volume of a playing voice.
    virtual void setVolume(VoiceId voice, float volume) = 0;
    /// The volume the voice plays at; 0 when it is not playing.
    virtual float volume(VoiceId voice) const = 0;
    /// Stops every voice.
    virtual void stopAll() = 0;

protected:
    /// A serial that no voice of any back end has had in this run.
    static std::uint32_t nextSerial();
};

}  // namespace engine
