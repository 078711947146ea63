#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/scene/Scene.hpp"

namespace test {

/// The silent back end, noting the name of every clip it starts.
struct RecordingBackend : engine::SilentAudioBackend {
    using SilentAudioBackend::SilentAudioBackend;
    std::vector<std::string> started;
    engine::VoiceId play(const engine::AudioClip& clip, float volume, bool loop) override {
        started.push_back(clip.name());
        return SilentAudioBackend::play(clip, volume, loop);
    }
    bool Played(const std::string& clip) const {
        return std::find(started.begin(), started.end(), clip) != started.end();
    }
};

/// Puts a recording back end in place of the scene's sound output and gives it.
inline RecordingBackend& RecordSounds(engine::Scene& scene) {
    auto owned = std::make_unique<RecordingBackend>(scene.system<engine::Audio>().sceneClock());
    RecordingBackend& recording = *owned;
    scene.system<engine::Audio>().setBackend(std::move(owned));
    return recording;
}

}  // namespace test
