/*
 * Plays generated clips through an AudioSource on the silent back end and checks when sound
 * starts, ends and is cut off. Stepping the scene lets the clip's length run out, and the back
 * end's count of voices shows what the source alone cannot, such as a voice left over after a
 * restart. The cases cover looping, layered one-shots, mute and volume, disabling or destroying
 * the speaker, pausing the game and swapping the back end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/FrameTime.hpp"

using namespace engine;

namespace {

using test::kExactFrame;  // 8 frames are exactly the half-second clip

// Builds a constant tone at 44100 samples a second, so 0.5 s gives 22050 samples.
std::shared_ptr<const AudioClip> clipOf(float seconds) {
    return std::make_shared<const AudioClip>(
        "tone", std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 44100), 1000));
}

struct AudioSourceTest : ::testing::Test {
    Scene scene;
    SceneObject& speaker = scene.createObject("speaker");
    AudioSource& source = speaker.addComponent<AudioSource>(clipOf(0.5f));

    void frames(int count) {
        for (int i = 0; i < count; ++i) scene.step(kExactFrame);
    }
    // The cast to a reference throws std::bad_cast if another kind of back end is installed,
    // instead of handing back a null.
    SilentAudioBackend& silent() { return dynamic_cast<SilentAudioBackend&>(scene.system<Audio>().backend()); }
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForTheLengthOfItsClipAndPlayRestarts) {
    EXPECT_FALSE(source.isPlaying());
    source.play();
    frames(7);
    EXPECT_TRUE(source.isPlaying());
    frames(1);
    EXPECT_FALSE(source.isPlaying()) << "ended at 0.5 s";

    source.play();
    frames(4);
    source.play();  // from the start again: another full half second
    // Eleven frames after the first play() the original run would be over at frame 8, so still
    // playing proves the clip began again.
    frames(7);
    EXPECT_TRUE(source.isPlaying());
    frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(silent().playingVoices(), 0u) << "the restart did not leave the first voice behind";
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    source.setLoop(true);
    source.play();
    frames(40);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheMainClipAndStopEndsThemAll) {
    source.play();
    source.playOneShot(clipOf(1.0f));
    source.playOneShot(nullptr);  // an unset clip plays nothing
    EXPECT_EQ(silent().playingVoices(), 2u);
    frames(8);
    EXPECT_TRUE(source.isPlaying()) << "the main clip has ended, the one-shot has not";
    // Restarted at 0.5 s, the half-second main clip now ends at 1 s, together with the one-shot
    // begun at the start.
    source.play();
    EXPECT_EQ(silent().playingVoices(), 2u) << "playing the main clip does not cut the one-shot";
    frames(8);
    EXPECT_FALSE(source.isPlaying()) << "both ended at 1 s";

    source.play();
    source.playOneShot(clipOf(1.0f));
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(silent().playingVoices(), 0u);
}

TEST_F(AudioSourceTest, MuteSilencesButKeepsTimeAndVolumeAppliesToWhatPlays) {
    // The silent back end, noting the voices it starts so their volumes can be read.
    struct NotingBackend : SilentAudioBackend {
        using SilentAudioBackend::SilentAudioBackend;
        // Keeps the ids in the order they were started, so the volumes read back line up as main
        // clip first, one-shot second.
        std::vector<VoiceId> started;
        VoiceId play(const AudioClip& clip, float volume, bool loop) override {
            return started.emplace_back(SilentAudioBackend::play(clip, volume, loop));
        }
    };
    auto owned = std::make_unique<NotingBackend>(scene.system<Audio>().sceneClock());
    // Taken before the move below empties owned; the object itself lives on under Audio, so the
    // reference stays valid.
    NotingBackend& backend = *owned;
    scene.system<Audio>().setBackend(std::move(owned));
    const auto volumes = [&backend] {
        std::vector<float> heard;
        for (VoiceId voice : backend.started) heard.push_back(backend.volume(voice));
        return heard;
    };

    source.setVolume(0.8f);
    source.setMute(true);
    source.play();
    source.playOneShot(clipOf(1.0f), 0.5f);
    EXPECT_EQ(volumes(), (std::vector<float>{0.0f, 0.0f}));
    frames(7);
    EXPECT_TRUE(source.isPlaying()) << "a muted source still plays its clip's length";
    EXPECT_EQ(backend.playingVoices(), 2u);

    source.setMute(false);
    // A one-shot's loudness is its own scale times the source's volume: 0.5 * 0.8 = 0.4. Muting
    // reaches voices already playing, and unmuting brings these values back.
    EXPECT_EQ(volumes(), (std::vector<float>{0.8f, 0.4f})) << "the one-shot keeps its share";
    // Volumes above 1 are clamped to 1, which puts the one-shot at 0.5 * 1 = 0.5.
    source.setVolume(2.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    EXPECT_EQ(volumes(), (std::vector<float>{1.0f, 0.5f}));
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsTheSound) {
    source.setLoop(true);
    source.play();
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    EXPECT_FALSE(source.isPlaying()) << "a disabled source does not play";

    source.setEnabled(true);
    source.play();
    speaker.setActive(false);
    EXPECT_FALSE(source.isPlaying());

    speaker.setActive(true);
    source.play();
    // Two seconds is far longer than the single frame that follows, so silence there can only come
    // from destroying the speaker.
    source.playOneShot(clipOf(2.0f));
    scene.destroy(speaker);
    frames(1);
    EXPECT_EQ(silent().playingVoices(), 0u);
}

TEST_F(AudioSourceTest, SoundKeepsRealTimeWhileTheGameIsPaused) {
    // The scale stops game time only; the eight frames still use up the half-second clip.
    scene.time().setTimeScale(0.0f);
    source.play();
    frames(8);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ReplacingTheBackEndStopsWhatPlayedOnTheOldOne) {
    // A looping clip does not end by itself, so the silence after the swap comes from the swap.
    source.setLoop(true);
    source.play();
    scene.system<Audio>().setBackend(std::make_unique<SilentAudioBackend>(scene.system<Audio>().sceneClock()));
    EXPECT_FALSE(source.isPlaying());
    source.play();
    EXPECT_TRUE(source.isPlaying());
}
