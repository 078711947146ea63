/*
 * Builds a sound by adding layers into a float buffer and finally converts it to 16-bit samples.
 * Each tone runs a wave through an optional low-pass and an envelope, then adds the result to what
 * is already there, growing the buffer if needed. Levels may pass 1 while layering, since only
 * makeClip fits them to the integer range. The order of calls matters: lowPass and normalize
 * change only what has been added so far.
 */
#include "platform/audio/AudioSynth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// Level of the envelope `t` seconds into a tone of `duration` seconds.
float envelopeLevel(const AudioSynth::Envelope& e, float t, float duration) {
    // The attack, decay and sustain shape is frozen at the release start, and the release scales
    // that level down to zero. With sustain 0.5, release 0.2 and duration 1, release starts at
    // 0.8, so at 0.9 the level is 0.5 × 0.5 = 0.25, provided attack and decay are over by then.
    const float releaseStart = std::max(0.0f, duration - e.release);
    const auto held = [&e](float u) {
        if (u < e.attack) return u / e.attack;
        if (u < e.attack + e.decay) return 1.0f - (1.0f - e.sustain) * (u - e.attack) / e.decay;
        return e.sustain;
    };
    float level = held(std::min(t, releaseStart));
    if (t > releaseStart && e.release > 0.0f) level *= std::max(0.0f, 1.0f - (t - releaseStart) / e.release);
    return level;
}

/// The wave at `phase` in [0, 1), in [-1, 1].
float waveAt(AudioSynth::Wave wave, double phase, std::uint32_t& noise) {
    switch (wave) {
        case AudioSynth::Wave::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
        case AudioSynth::Wave::Square: return phase < 0.5 ? 1.0f : -1.0f;
        // Starts at -1 for phase 0, peaks at 1 for phase 0.5 and falls back towards -1.
        case AudioSynth::Wave::Triangle: return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
        case AudioSynth::Wave::Saw: return static_cast<float>(2.0 * phase - 1.0);
        case AudioSynth::Wave::Noise:
            noise ^= noise << 13;  // xorshift: cheap, and the same seed gives the same hiss
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

/// The tone's frequency sample by sample: an even musical sweep (one constant factor per sample)
/// when both ends are above zero, a straight line otherwise. Stepping it keeps std::pow out of
/// the per-sample loop, which made up a good part of the game's start-up.
class Sweep {
public:
    // The end frequency is reached one step after the last sample. From 200 Hz to 50 Hz over 2
    // samples the factor is 0.25^(1/2) = 0.5, so the samples use 200 and 100. Without an end
    // frequency the factor is 1 and the pitch stays put.
    Sweep(const AudioSynth::Tone& tone, std::size_t count) : hz_(tone.startHz) {
        const double start = tone.startHz;
        const double end = tone.endHz > 0.0f ? tone.endHz : tone.startHz;
        const double steps = static_cast<double>(std::max<std::size_t>(count, 1));
        geometric_ = start > 0.0 && end > 0.0;
        step_ = geometric_ ? std::pow(end / start, 1.0 / steps) : (end - start) / steps;
    }
    double hz() const { return hz_; }
    void advance() { hz_ = geometric_ ? hz_ * step_ : hz_ + step_; }

private:
    double hz_;
    double step_ = 0.0;
    bool geometric_ = false;
};

/// Weight of a one-pole low-pass with that cut-off.
float lowPassWeight(float cutoffHz, int sampleRate) {
    // The share of the gap to the input that the filter closes per sample: 3000 Hz at 44100
    // samples per second gives about 0.35. A higher cut-off brings it nearer to 1, which is no
    // filtering.
    return static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate));
}

}  // namespace

AudioSynth::AudioSynth(float seconds, int sampleRate) : sampleRate_(sampleRate) {
    if (sampleRate_ < 1) throw std::invalid_argument("a synthesised sound needs a sample rate of at least 1");
    samples_.assign(toSample(seconds), 0.0f);
}

std::size_t AudioSynth::toSample(float seconds) const {
    // Negative times count as 0; 0.25 s at 44100 samples per second is sample 11025.
    return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * static_cast<float>(sampleRate_)));
}

void AudioSynth::growTo(std::size_t sampleCount) {
    if (sampleCount > samples_.size()) samples_.resize(sampleCount, 0.0f);
}

AudioSynth& AudioSynth::add(const Tone& tone) {
    const std::size_t first = toSample(tone.start);
    const float duration = tone.duration > 0.0f ? tone.duration : length() - std::max(0.0f, tone.start);
    const std::size_t count = toSample(duration);
    growTo(first + count);
    double phase = 0.0;
    // A xorshift state of 0 would stay 0 forever, so seed 0 is replaced by 1.
    std::uint32_t noise = tone.seed ? tone.seed : 1u;
    float filtered = 0.0f;
    const float weight = tone.lowPassHz > 0.0f ? lowPassWeight(tone.lowPassHz, sampleRate_) : 1.0f;
    Sweep sweep(tone, count);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate_);
        const float raw = waveAt(tone.wave, phase, noise);
        // The filter runs before the envelope, so its lag does not blur the attack or the release.
        filtered += weight * (raw - filtered);
        samples_[first + i] += tone.amplitude * envelopeLevel(tone.envelope, t, duration) * filtered;
        // Adding up the phase, rather than multiplying frequency by time, keeps the wave
        // continuous while the pitch sweeps. Only the fraction is kept, as waveAt expects [0, 1).
        phase += sweep.hz() / sampleRate_;
        phase -= std::floor(phase);
        sweep.advance();
    }
    return *this;
}

AudioSynth& AudioSynth::mix(const AudioSynth& other, float gain, float atSeconds) {
    // Samples are added one to one with no resampling, so a different rate would change pitch and
    // length.
    if (other.sampleRate_ != sampleRate_) throw std::invalid_argument("mixed sounds need the same sample rate");
    const std::size_t first = toSample(atSeconds);
    growTo(first + other.samples_.size());
    for (std::size_t i = 0; i < other.samples_.size(); ++i) samples_[first + i] += gain * other.samples_[i];
    return *this;
}

AudioSynth& AudioSynth::lowPass(float cutoffHz) {
    const float weight = lowPassWeight(cutoffHz, sampleRate_);
    float filtered = 0.0f;
    for (float& sample : samples_) sample = filtered += weight * (sample - filtered);
    return *this;
}

AudioSynth& AudioSynth::normalize(float peakLevel) {
    const float loudest = peak();
    if (loudest > 0.0f)
        for (float& sample : samples_) sample *= peakLevel / loudest;
    return *this;
}

float AudioSynth::peak() const {
    float loudest = 0.0f;
    for (float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

std::shared_ptr<const AudioClip> AudioSynth::makeClip(std::string name) const {
    const float loudest = peak();
    // Only sounds above full scale are rescaled: a peak of 2 halves everything, while a peak of
    // 0.5 stays at about 16384.
    const float scale = loudest > 1.0f ? 32767.0f / loudest : 32767.0f;
    std::vector<std::int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [scale](float sample) {
        return static_cast<std::int16_t>(std::clamp(std::lround(sample * scale), -32767l, 32767l));
    });
    return std::make_shared<const AudioClip>(std::move(name), std::move(pcm), sampleRate_);
}

}  // namespace engine
