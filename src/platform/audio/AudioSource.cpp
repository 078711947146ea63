/*
 * Turns a scene object's play, stop and volume calls into voices on the scene's current back end.
 * The source keeps only voice ids, one for the main clip and a list for one-shots, and asks the
 * back end afresh in each call. Volume and mute combine in one heard level, set when a voice
 * starts and pushed again to the kept ids when either changes.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>

#include "platform/audio/Audio.hpp"
#include "platform/scene/Scene.hpp"

namespace engine {

AudioSource::AudioSource(std::shared_ptr<const AudioClip> clip, float volume, bool loop)
    : clip_(std::move(clip)), volume_(std::clamp(volume, 0.0f, 1.0f)), loop_(loop) {
    oneShots_.reserve(4);
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing without a break; one-shots are untouched
    // either way.
    if (clip == clip_) return;
    if (AudioBackend* output = backend()) output->stop(main_);
    main_ = {};
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

void AudioSource::applyVolume() {
    AudioBackend* output = backend();
    if (!output) return;
    output->setVolume(main_, heardVolume(1.0f));
    // Each one-shot keeps its own scale so its level can be worked out again: volume 0.5 with
    // scale 0.5 gives 0.25, 0 while muted, and 0.25 again after unmuting.
    for (const OneShot& shot : oneShots_) output->setVolume(shot.voice, heardVolume(shot.volumeScale));
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    AudioBackend& output = scene().system<Audio>().backend();
    output.stop(main_);
    main_ = clip_ ? output.play(*clip_, heardVolume(1.0f), loop_) : VoiceId{};
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    AudioBackend& output = scene().system<Audio>().backend();
    // Pruning before each new one-shot keeps ended ids from piling up in a source that is never
    // stopped.
    forgetEndedOneShots(output);
    if (const VoiceId voice = output.play(*clip, heardVolume(volumeScale), false))
        oneShots_.push_back({voice, volumeScale});
}

void AudioSource::stop() {
    if (AudioBackend* output = backend()) {
        output->stop(main_);
        for (const OneShot& shot : oneShots_) output->stop(shot.voice);
    }
    main_ = {};
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioBackend* output = backend();
    if (!output) return false;
    return output->isPlaying(main_) || std::any_of(oneShots_.begin(), oneShots_.end(),
                                                   [output](const OneShot& s) { return output->isPlaying(s.voice); });
}

void AudioSource::onDisable() { stop(); }

AudioBackend* AudioSource::backend() const {
    Audio* audio = scene().findSystem<Audio>();
    return audio ? &audio->backend() : nullptr;
}

void AudioSource::forgetEndedOneShots(AudioBackend& output) {
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&output](const OneShot& s) { return !output.isPlaying(s.voice); }),
                    oneShots_.end());
}

}  // namespace engine
