#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace engine {

/// Tools to synthesise short sound effects into an `AudioClip`: tones of a few wave shapes with
/// a frequency sweep and an ADSR envelope, noise with a low-pass, layering, normalising.
///
///     AudioSynth shot(0.25f);
///     shot.add({.wave = AudioSynth::Wave::Noise, .amplitude = 0.8f, .duration = 0.2f,
///               .envelope = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.3f, .release = 0.12f},
///               .lowPassHz = 3000.0f})
///         .add({.wave = AudioSynth::Wave::Square, .startHz = 180.0f, .endHz = 60.0f, .amplitude = 0.4f,
///               .duration = 0.15f});
///     auto clip = shot.normalize(0.9f).makeClip("shot");
///
/// The signal is kept as floats in [-1, 1] (full scale) until it is made into a clip.
class AudioSynth {
public:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };

    /// Attack, decay and release in seconds; sustain is the level held between decay and release (0..1).
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.0f;
        float sustain = 1.0f;
        float release = 0.05f;
    };

    /// One layer of sound.
    struct Tone {
        Wave wave = Wave::Sine;
        float startHz = 440.0f;  ///< frequency at the start of the tone (not used by noise)
        float endHz = 0.0f;      ///< frequency at its end, reached along an even musical sweep; 0: no sweep
        float amplitude = 0.5f;  ///< peak level, 1 = full scale
        float start = 0.0f;      ///< seconds into the sound
        float duration = 0.0f;   ///< seconds; 0: to the end of the sound
        Envelope envelope{};
        float lowPassHz = 0.0f;  ///< cut-off of a gentle low-pass on this layer; 0: none
        std::uint32_t seed = 1;  ///< for noise: the same seed gives the same noise
    };

    /// A silent sound `seconds` long (it grows when layers reach past its end).
    explicit AudioSynth(float seconds, int sampleRate = AudioClip::kDefaultSampleRate);

    /// Adds a tone on top of what is there.
    AudioSynth& add(const Tone& tone);
    /// Adds `other` (same sample rate), times `gain`, starting `atSeconds` into this sound.
    AudioSynth& mix(const AudioSynth& other, float gain = 1.0f, float atSeconds = 0.0f);
    /// A gentle low-pass over the whole sound (cut-off in Hz).
    AudioSynth& lowPass(float cutoffHz);
    /// Scales the sound so that its loudest sample is at `peak` (1 = full scale). Silence stays silent.
    AudioSynth& normalize(float peak = 0.9f);

    /// The loudest sample, 1 = full scale.
    float peak() const;
    /// Seconds.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }

    /// The sound as a 16-bit clip. A sound louder than full scale is scaled down to fit rather
    /// than clipped, so layering never crackles.
    std::shared_ptr<const AudioClip> makeClip(std::string name) const;

private:
    std::size_t toSample(float seconds) const;
    void growTo(std::size_t sampleCount);

    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace engine
