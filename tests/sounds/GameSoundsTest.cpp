/*
 * Measures the samples of the game's shared clips and checks how they are wired into the sound
 * component. Small helpers turn 16-bit samples into fractions of full scale and derive peak, level
 * and likeness from them. The tests use these to hold clips to length and loudness limits, to
 * check that the music loops without a seam and stays below the effects, and to tell clips apart.
 * A further test starts two scenes in turn from the same shared set, and a disabled one writes the
 * clips out as WAV files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sounds/AudioManager.hpp"
#include "sounds/GameSounds.hpp"
#include "support/PictureFolder.hpp"

using game::AudioManager;
using game::GameSounds;
using Clip = GameSounds::Clip;

namespace {

constexpr float kFullScale = 32767.0f;

// The index is not checked, so callers keep it below the sample count.
float sampleAt(const Clip& clip, std::size_t i) { return static_cast<float>(clip->samples()[i]) / kFullScale; }

float peakOf(const Clip& clip) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < clip->samples().size(); ++i) peak = std::max(peak, std::abs(sampleAt(clip, i)));
    return peak;
}

// Root of the mean square over a stretch, so a steady 0.5 gives 0.5. The stretch must lie inside
// the clip and hold at least one sample, or the division is by zero.
float rmsOf(const Clip& clip, std::size_t first, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = first; i < first + count; ++i) sum += sampleAt(clip, i) * sampleAt(clip, i);
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

/// How loud a clip sounds at its loudest: the level of its loudest 50 ms.
float loudnessOf(const Clip& clip) {
    const std::size_t window = static_cast<std::size_t>(clip->sampleRate() / 20);
    float loudest = 0.0f;
    // Windows overlap by half, so a short burst split by one window falls more fully into the
    // next. A tail too short for a window is skipped, and a clip under 50 ms gives 0.
    for (std::size_t first = 0; first + window <= clip->samples().size(); first += window / 2)
        loudest = std::max(loudest, rmsOf(clip, first, window));
    return loudest;
}

/// 1 for the same sound, near 0 for unrelated ones (over the length both have).
float similarity(const Clip& a, const Clip& b) {
    // Correlation divided by both levels, so volume does not matter: a copy at half volume gives
    // 0.5 / sqrt(1 * 0.25) = 1. The absolute value makes an inverted copy count as well. Samples
    // are compared at equal positions, so a shifted copy may score low, and a silent clip gives no
    // usable number.
    const std::size_t count = std::min(a->samples().size(), b->samples().size());
    double both = 0.0, onlyA = 0.0, onlyB = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        both += sampleAt(a, i) * sampleAt(b, i);
        onlyA += sampleAt(a, i) * sampleAt(a, i);
        onlyB += sampleAt(b, i) * sampleAt(b, i);
    }
    return static_cast<float>(std::abs(both) / std::sqrt(onlyA * onlyB));
}

const GameSounds& sounds() { return GameSounds::shared(); }

}  // namespace

TEST(GameSounds, EveryClipHasItsLengthStaysClearOfClippingAndStartsAndEndsInSilence) {
    struct Case {
        Clip clip;
        float shortest, longest;  // seconds
    };
    // The sniper's range is narrow because the component is not ready for another shot until that
    // clip's length has passed.
    std::vector<Case> cases{
        {sounds().CopShot(), 0.1f, 0.4f},       {sounds().Upgrade(), 0.3f, 1.0f},
        {sounds().SniperShot(), 0.75f, 0.85f},  {sounds().VanStart(), 1.0f, 3.0f},
        {sounds().VanStop(), 0.5f, 2.0f},       {sounds().BossWin(), 0.8f, 2.0f},
        {sounds().BossFail(), 0.8f, 2.5f},      {sounds().CivilianHelp(), 0.3f, 0.8f},
        {sounds().CivilianDeath(), 0.4f, 1.2f}, {sounds().Shot(), 0.1f, 0.4f},
        {sounds().Click(), 0.03f, 0.1f},        {sounds().LevelUp(), 0.6f, 1.5f},
    };
    for (const Clip& clip : sounds().ZombieDeath()) cases.push_back({clip, 0.3f, 1.0f});
    for (const Clip& clip : sounds().ZombieAmbient()) cases.push_back({clip, 0.6f, 1.5f});
    EXPECT_GE(sounds().ZombieDeath().size(), 2u);
    EXPECT_GE(sounds().ZombieAmbient().size(), 4u);

    for (const Case& c : cases) {
        // A missing or empty clip ends the test here: the lines below dereference it, and the size
        // minus one would wrap around for an empty one.
        ASSERT_TRUE(c.clip);
        SCOPED_TRACE(c.clip->name());
        ASSERT_FALSE(c.clip->samples().empty());
        EXPECT_GE(c.clip->length(), c.shortest);
        EXPECT_LE(c.clip->length(), c.longest);
        // Peaks are fractions of full scale, so this leaves at least a tenth as headroom.
        EXPECT_LT(peakOf(c.clip), 0.9f);
        EXPECT_GT(peakOf(c.clip), 0.3f) << "loud enough to be heard";
        // A sound that starts or stops away from zero clicks.
        EXPECT_LT(std::abs(sampleAt(c.clip, 0)), 0.01f);
        EXPECT_LT(std::abs(sampleAt(c.clip, c.clip->samples().size() - 1)), 0.01f);
    }
}

TEST(GameSounds, MusicIsALongQuietPadWhoseLoopHasNoSeam) {
    const Clip& music = sounds().Music();
    EXPECT_GE(music->length(), 8.0f);
    EXPECT_LE(music->length(), 16.0f);
    EXPECT_LT(peakOf(music), 0.9f);

    // Looping steps from the last sample to the first: no bigger a step than inside the pad.
    float largestStep = 0.0f;
    // Index of the last sample; the sample count is one more, as used for the levels below.
    const std::size_t last = music->samples().size() - 1;
    for (std::size_t i = 0; i < last; ++i)
        largestStep = std::max(largestStep, std::abs(sampleAt(music, i + 1) - sampleAt(music, i)));
    // For samples, the seam is just one more step, so the largest step inside the music serves as
    // the limit.
    EXPECT_LE(std::abs(sampleAt(music, 0) - sampleAt(music, last)), largestStep);
    // Nor does the level dip there: the half second around the seam is as loud as the whole.
    const std::size_t quarter = static_cast<std::size_t>(music->sampleRate() / 4);
    const float beforeSeam = rmsOf(music, last + 1 - quarter, quarter), afterSeam = rmsOf(music, 0, quarter);
    // Two stretches of equal length join through the mean of their squares, not of their levels:
    // 0.06 and 0.08 give about 0.071.
    const float aroundSeam = std::sqrt((beforeSeam * beforeSeam + afterSeam * afterSeam) / 2.0f);
    const float whole = rmsOf(music, 0, last + 1);
    EXPECT_NEAR(aroundSeam, whole, 0.15f * whole);

    // As heard through its source, the music sits well below every effect.
    const float heardMusic = loudnessOf(music) * GameSounds::kMusicVolume;
    for (const Clip& effect : sounds().all()) {
        // The list of clips includes the music itself, which is recognised by pointer.
        if (effect == music) continue;
        SCOPED_TRACE(effect->name());
        // Half the amplitude is about 6 dB. Effects count at full volume, the music at its
        // source's volume.
        EXPECT_LT(heardMusic, 0.5f * loudnessOf(effect));
    }
}

TEST(GameSounds, NoClipIsACopyOfAnother) {
    const std::vector<Clip> clips = sounds().all();
    for (std::size_t a = 0; a < clips.size(); ++a)
        for (std::size_t b = a + 1; b < clips.size(); ++b) {
            SCOPED_TRACE(clips[a]->name() + " / " + clips[b]->name());
            // Names must differ too, as the WAV export below uses them as file names and would
            // overwrite one clip with another.
            EXPECT_NE(clips[a]->name(), clips[b]->name());
            EXPECT_LT(similarity(clips[a], clips[b]), 0.5f);
        }
}

TEST(GameSounds, WiredSoundComponentPlaysTheQuietLoopingMusicWithBothSwitchesOnAtEveryStart) {
    // Each pass builds a new scene while the shared clips live on, so the second shows whether
    // anything leaks from one start to the next.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "next start");
        engine::Scene scene;
        auto& manager = scene.createObject("AudioManager").addComponent<AudioManager>();
        sounds().wire(manager);

        ASSERT_TRUE(manager.Music() && manager.Sounds());
        // Both sources must sit on the component's own object.
        EXPECT_EQ(&manager.Music()->object(), &manager.object());
        EXPECT_EQ(&manager.Sounds()->object(), &manager.object());
        EXPECT_EQ(manager.Music()->clip(), sounds().Music());
        EXPECT_TRUE(manager.Music()->loop());
        EXPECT_FLOAT_EQ(manager.Music()->volume(), GameSounds::kMusicVolume);
        EXPECT_FLOAT_EQ(manager.Sounds()->volume(), 1.0f);
        EXPECT_FALSE(manager.Music()->mute());
        EXPECT_FALSE(manager.Sounds()->mute());
        // 1200 steps of 1/60 s make 20 s, beyond the 16 s the music may last at most, so its end
        // is passed at least once.
        for (int frame = 0; frame < 20 * 60; ++frame) scene.step(1.0f / 60.0f);
        EXPECT_TRUE(manager.Music()->isPlaying()) << "still playing after 20 s: it loops";

        // Compares pointers: the component must hold the shared clip itself, not an equal copy.
        EXPECT_EQ(manager._sniperShot, sounds().SniperShot()) << "the same clips at every start";
        EXPECT_EQ(manager._zombieAmbientSounds, sounds().ZombieAmbient());
        for (const Clip* clip :
             {&manager._bossWin, &manager._bossFail, &manager._upgrade, &manager._vanStart, &manager._vanStop,
              &manager._shot, &manager._civilianHelp, &manager._civilianDeath, &manager._click, &manager._levelUp})
            EXPECT_TRUE(*clip);

        // Switching off here must not carry over to the next start.
        manager.MuteMusic();
        manager.MuteSounds();
    }
}

// Not run with the suite: writes every clip as a WAV file to listen to, and prints its figures.
//   ./build/deadrise_tests --gtest_also_run_disabled_tests --gtest_filter='GameSounds.DISABLED_*'
TEST(GameSounds, DISABLED_WritesEveryClipAsWavForListening) {
    const std::filesystem::path folder = test::pictureFolder("sounds");
    // Writes the lowest byte first, as WAV requires: 44100 in four bytes becomes 44 AC 00 00 in
    // hexadecimal.
    const auto put = [](std::ofstream& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    for (const Clip& clip : sounds().all()) {
        // Binary mode keeps the stream from altering bytes that look like line ends.
        std::ofstream out(folder / (clip->name() + ".wav"), std::ios::binary);
        const auto dataBytes = static_cast<std::uint32_t>(clip->samples().size() * 2);
        const auto rate = static_cast<std::uint32_t>(clip->sampleRate());
        out << "RIFF";
        // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format block
        // with its header, 8 for the data header, then the samples.
        put(out, 36 + dataBytes, 4);
        out << "WAVEfmt ";
        put(out, 16, 4);        // size of the format block
        put(out, 1, 2);         // PCM
        put(out, 1, 2);         // mono
        put(out, rate, 4);      // samples per second
        put(out, rate * 2, 4);  // bytes per second
        put(out, 2, 2);         // bytes per sample frame
        put(out, 16, 2);        // bits per sample
        out << "data";
        put(out, dataBytes, 4);
        // The cast keeps the bit pattern of negative samples: -2 becomes 65534 and is written as
        // FE FF.
        for (std::int16_t sample : clip->samples()) put(out, static_cast<std::uint16_t>(sample), 2);
        std::printf("%-16s %6.2f s  peak %.2f  loudest 50 ms %.3f\n", clip->name().c_str(), clip->length(),
                    peakOf(clip), loudnessOf(clip));
    }
    std::printf("written to %s\n", folder.c_str());
}
