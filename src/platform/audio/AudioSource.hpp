#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/scene/Component.hpp"

namespace engine {

/// Plays sound from a scene object: a main clip (`play`, `stop`, looping or not) and any number
/// of one-shots layered over it. Sound goes through the scene's `Audio`.
///
/// A muted source plays silently: it still counts as playing for its clips' lengths, so the game
/// behaves the same with sound off. A source plays only while active and enabled, and stops
/// everything it plays when it is disabled or destroyed.
class AudioSource : public Component {
public:
    AudioSource() { oneShots_.reserve(4); }
    explicit AudioSource(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, bool loop = false);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// The main clip from now on; stops the main clip if it was playing.
    void setClip(std::shared_ptr<const AudioClip> clip);
    /// 0 to 1 (values outside are clamped).
    float volume() const { return volume_; }
    /// Applies at once to the main clip and the one-shots that are playing.
    void setVolume(float volume);
    bool mute() const { return mute_; }
    /// Silences (or restores) at once what is playing; muted clips go on keeping time.
    void setMute(bool mute);
    bool loop() const { return loop_; }
    /// Applies from the next `play`.
    void setLoop(bool loop) { loop_ = loop; }

    /// Plays the main clip from its start (restarting it if it plays); nothing without a clip.
    void play();
    /// Plays `clip` once at `volume` × `volumeScale` over whatever else plays; nothing for nullptr.
    void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    /// Stops the main clip and every one-shot.
    void stop();
    /// True while the main clip or a one-shot still plays.
    bool isPlaying() const;

protected:
    void onDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    /// The back end, or nullptr when the scene has no sound yet.
    AudioBackend* backend() const;
    float heardVolume(float volumeScale) const { return mute_ ? 0.0f : volume_ * volumeScale; }
    void applyVolume();
    void forgetEndedOneShots(AudioBackend& backend);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    VoiceId main_;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
