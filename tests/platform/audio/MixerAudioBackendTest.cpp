/*
 * Opens the real mixer back end through SDL's dummy driver, so the tests need no sound hardware,
 * and checks playing, volume, stopping and the fall back to silence. Each test sets the driver
 * variable before any device is opened, and the helper restores it when the test ends. Where not
 * even the dummy driver opens, the device tests skip instead of failing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/MixerAudioBackend.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

using namespace engine;

namespace {

/// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied into a string because the pointer from getenv may no longer be valid once setenv
        // changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // A variable that was unset is removed again, which differs from setting it to an empty
        // value.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Holds the pointer, not a copy, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

// Time that stands still, for a back end whose clock this test does not rely on.
double noClock() { return 0.0; }

}  // namespace

TEST(MixerAudioBackend, PlaysAndStopsOnTheDummyDevice) {
    // Declared before the back end, so it is destroyed after it and the driver stays set while the
    // device is in use.
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    engine::LogRecorder logged;
    std::unique_ptr<AudioBackend> backend = MixerAudioBackend::openOrSilent(noClock);
    auto* device = dynamic_cast<MixerAudioBackend*>(backend.get());
    if (!device) {
        // This machine cannot open even the dummy driver: the fallback must have said so.
        EXPECT_TRUE(logged.contains(Log::Level::Warning, "Sound is off"));
        GTEST_SKIP() << "no SDL audio here, not even the dummy driver";
    }

    // Five seconds of samples, so the voices do not run out by themselves while the checks run.
    const AudioClip clip("hum", std::vector<std::int16_t>(44100 * 5, 2000));
    const VoiceId first = device->play(clip, 0.5f, false);
    const VoiceId second = device->play(clip, 1.0f, true);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_TRUE(device->isPlaying(first));
    EXPECT_NEAR(device->volume(first), 0.5f, 0.01f);
    device->setVolume(first, 0.25f);
    EXPECT_NEAR(device->volume(first), 0.25f, 0.01f);
    device->stop(first);
    EXPECT_FALSE(device->isPlaying(first));
    // Stopping one voice must leave the others alone; the second also loops.
    EXPECT_TRUE(device->isPlaying(second));
    device->stopAll();
    EXPECT_FALSE(device->isPlaying(second));
    EXPECT_FALSE(device->play(AudioClip("empty", {}), 1.0f, false)) << "an empty clip plays nothing";

    // Far more voices than the first channels: more are made.
    std::vector<VoiceId> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(device->play(clip, 0.0f, false));
    EXPECT_TRUE(std::all_of(crowd.begin(), crowd.end(), [&](VoiceId v) { return device->isPlaying(v); }));

    std::string error;
    // The device allows one owner at a time, and backend still holds it here, so a second open
    // gives null and fills in the reason.
    EXPECT_EQ(MixerAudioBackend::open(&error), nullptr) << "the device is already open";
    EXPECT_EQ(error, "the sound device is already open");
}

TEST(MixerAudioBackend, SceneSoundGoesThroughTheDevice) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    Scene scene;
    if (!scene.system<Audio>().openDevice()) GTEST_SKIP() << "no SDL audio here, not even the dummy driver";
    EXPECT_TRUE(scene.system<Audio>().openDevice()) << "asking again keeps the open device";
    // The pointer form of the cast gives null for another type, so this shows the scene really
    // switched to the mixer.
    EXPECT_NE(dynamic_cast<MixerAudioBackend*>(&scene.system<Audio>().backend()), nullptr);
    auto clip = std::make_shared<const AudioClip>("hum", std::vector<std::int16_t>(44100 * 5, 2000));
    AudioSource& source = scene.createObject("speaker").addComponent<AudioSource>(clip);
    source.play();
    source.playOneShot(clip, 0.5f);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST(MixerAudioBackend, FallsBackToSilenceWithAWarningWhenNoDeviceOpens) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    engine::LogRecorder logged;
    Scene scene;
    EXPECT_FALSE(scene.system<Audio>().openDevice());
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "Sound is off, the sound device cannot be opened"));
    // Silent, but the game still sees the clip play for its length.
    auto clip = std::make_shared<const AudioClip>("hum", std::vector<std::int16_t>(44100 / 2, 2000));
    // 22050 samples last 0.5 s, so one step of 0.0625 s is well inside the clip and the source
    // must still report playing.
    AudioSource& source = scene.createObject("speaker").addComponent<AudioSource>(clip);
    source.play();
    scene.step(0.0625f);
    EXPECT_TRUE(source.isPlaying());
}
