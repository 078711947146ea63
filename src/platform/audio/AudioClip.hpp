#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: mono 16-bit PCM samples at a sample rate. Clips are made once
/// (the game synthesises its own at start-up) and shared read-only between sources.
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    /// A clip of `samples` played at `sampleRate` samples per second (at least 1).
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = kDefaultSampleRate);

    const std::string& name() const { return name_; }
    std::span<const std::int16_t> samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    /// How long the clip plays, in seconds.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
    /// A number no other clip of this run has; back ends key their caches on it.
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int sampleRate_;
    std::uint64_t id_;
};

}  // namespace engine
