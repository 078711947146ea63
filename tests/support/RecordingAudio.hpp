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
    /// The clips started loud enough to hear: a muted source starts its clips silent.
    std::vector<std::string> heard;
    engine::VoiceId play(const engine::AudioClip& clip, float volume, bool loop) override {
        started.push_back(clip.name());
        if (volume > 0.0f) heard.push_back(clip.name());
        return SilentAudioBackend::play(clip, volume, loop);
    }
    bool Played(const std::string& clip) const {
        return std::find(started.begin(), started.end(), clip) != started.end();
    }
    bool Heard(const std::string& clip) const { return std::find(heard.begin(), heard.end(), clip) != heard.end(); }
    void Clear() {
        started.clear();
        heard.clear();
    }
    /// How many clips whose names begin with `prefix` were started ("ZombieAmbient" counts all).
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(started.begin(), started.end(),
                                              [&](const std::string& name) { return name.rfind(prefix, 0) == 0; }));
    }

    /// Puts a recording back end in place of `scene`'s.
    static RecordingBackend& Install(engine::Scene& scene) {
        auto owned = std::make_unique<RecordingBackend>(scene.system<engine::Audio>().sceneClock());
        RecordingBackend& recording = *owned;
        scene.system<engine::Audio>().setBackend(std::move(owned));
        return recording;
    }
};

}  // namespace test
