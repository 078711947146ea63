#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/AudioSynth.hpp"

using namespace engine;
using Wave = AudioSynth::Wave;

TEST(AudioSynth, LayeredSoundHasItsLengthAndNeverClips) {
    AudioSynth synth(0.3f);
    // Four loud layers add up to well above full scale.
    synth.add({.wave = Wave::Square, .startHz = 220.0f, .endHz = 55.0f, .amplitude = 0.9f})
        .add({.wave = Wave::Saw, .startHz = 330.0f, .amplitude = 0.9f, .start = 0.05f, .duration = 0.2f})
        .add({.wave = Wave::Triangle, .startHz = 110.0f, .amplitude = 0.9f})
        .add({.wave = Wave::Noise, .amplitude = 0.9f, .duration = 0.1f, .lowPassHz = 2000.0f});
    ASSERT_GT(synth.peak(), 1.0f);

    const auto clip = synth.makeClip("thud");
    EXPECT_EQ(clip->name(), "thud");
    EXPECT_EQ(clip->samples().size(), 13230u);
    EXPECT_FLOAT_EQ(clip->length(), 0.3f);
    // Scaled to fit, not cut off: no run of samples stuck at full scale.
    int atFullScale = 0;
    for (std::int16_t sample : clip->samples()) atFullScale += std::abs(sample) >= 32767;
    EXPECT_LE(atFullScale, 1);

    const auto quiet = synth.normalize(0.5f).makeClip("thud");
    const auto [low, high] = std::minmax_element(quiet->samples().begin(), quiet->samples().end());
    EXPECT_NEAR(std::max(-*low, static_cast<int>(*high)), 16384, 2);
}
