/*
 * Holds the scene's current sound back end, silent at first, and swaps it on request. A null
 * replacement becomes a new silent back end, so callers of backend() find one to use between
 * calls.
 */
#include "platform/audio/Audio.hpp"

#include "platform/audio/MixerAudioBackend.hpp"

namespace engine {

Audio::Audio(Scene& scene) : scene_(scene), backend_(std::make_unique<SilentAudioBackend>(sceneClock())) {}

Audio::~Audio() { backend_->stopAll(); }

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_->stopAll();
    backend_.reset();  // the device is released before another may open it
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>(sceneClock());
}

bool Audio::openDevice() {
    if (dynamic_cast<MixerAudioBackend*>(backend_.get())) return true;  // already open: keep it
    std::unique_ptr<AudioBackend> backend = MixerAudioBackend::openOrSilent(sceneClock());
    const bool device = dynamic_cast<MixerAudioBackend*>(backend.get()) != nullptr;
    setBackend(std::move(backend));
    return device;
}

// The returned clock captures the scene's address rather than this object, so it must not be
// called once the scene is gone.
SilentAudioBackend::Clock Audio::sceneClock() const {
    const Scene* scene = &scene_;
    return [scene] { return scene->time().unscaledTime(); };
}

}  // namespace engine
