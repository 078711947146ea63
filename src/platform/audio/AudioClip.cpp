/*
 * Builds a clip from its samples and takes its id from one atomic counter, so clips made on
 * different threads still get different ids.
 */
#include "platform/audio/AudioClip.hpp"

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

std::uint64_t nextClipId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate), id_(nextClipId()) {
    // The message reads name_ because the name parameter has already been moved from.
    if (sampleRate_ < 1) throw std::invalid_argument("audio clip '" + name_ + "' needs a sample rate of at least 1");
}

}  // namespace engine
