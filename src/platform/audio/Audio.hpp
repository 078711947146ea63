#pragma once
#include <memory>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/scene/Scene.hpp"

namespace engine {

/// The scene's sound output, reached as `scene.system<Audio>()`. It starts silent, keeping time
/// on the scene's unscaled clock (sounds go on while the game is paused, as on a device); the
/// app opens the sound device with `openDevice`.
class Audio : public SceneSystem {
public:
    explicit Audio(Scene& scene);
    ~Audio() override;

    AudioBackend& backend() { return *backend_; }
    /// Plays through `backend` from now on (nullptr: silent again). Everything playing on the
    /// old one stops.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    /// Plays through the sound device if it opens; otherwise stays silent and says why in the
    /// developer log. True when the device plays.
    bool openDevice();
    /// The scene's unscaled time in seconds, the clock of a silent back end.
    SilentAudioBackend::Clock sceneClock() const;

private:
    Scene& scene_;
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
