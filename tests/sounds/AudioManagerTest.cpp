/*
 * Runs the sound component inside a real scene whose audio back end is swapped for a recorder, and
 * checks which clips start, on which source, how loud and for how long. The fixture gives the
 * component two sources on its own object and constant clips of known length. Tests step the scene
 * in twentieths of a second, so a clip's end falls on a countable frame. They read the outcome
 * from the recorder's list of started clips and from the scene's root objects named TempAudio.
 * Where the component picks at random, a test first searches for a seed that yields the draws it
 * wants.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/base/Random.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sounds/AudioManager.hpp"

using game::AudioManager;

namespace {

constexpr float kTwentiethOfASecond = 0.05f;  // 16 frames make the sniper's 0.8 s, 40 the van's 2 s

// Adding a half before the cast rounds to the nearest sample: 0.8 s gives 35280. No rate is
// passed, so the intended seconds rely on the clip running at 44100 samples per second.
AudioManager::Clip clipOf(const std::string& name, float seconds) {
    return std::make_shared<const engine::AudioClip>(
        name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 44100.0f + 0.5f), 1000));
}

/// The silent back end, noting the name of every clip it starts.
struct RecordingBackend : engine::SilentAudioBackend {
    using SilentAudioBackend::SilentAudioBackend;
    // Names in the order they started. Tests clear the list just before the call they examine, so
    // earlier sounds do not count.
    std::vector<std::string> started;
    // Handle of the newest voice, for asking the back end whether it still plays and how loud.
    engine::VoiceId lastVoice;
    engine::VoiceId play(const engine::AudioClip& clip, float volume, bool loop) override {
        started.push_back(clip.name());
        return lastVoice = SilentAudioBackend::play(clip, volume, loop);
    }
};

/// What a short-lived source plays: its clip and the volume it was given.
struct TempSound {
    std::string clip;
    float volume;
    // Volumes compare exactly, which is sound here because 0.5, 0.75 and 1 have exact binary
    // forms.
    bool operator==(const TempSound&) const = default;
};

// GoogleTest finds this by argument type, so it must stay in the same namespace as TempSound;
// without it a failed comparison prints raw bytes.
void PrintTo(const TempSound& sound, std::ostream* out) { *out << sound.clip << " at " << sound.volume; }

/// A sound component set up as the scene does: its two sources on its own object, and a clip
/// of a known length for every sound.
struct AudioManagerTest : ::testing::Test {
    engine::Scene scene;
    // Members are initialised in declaration order: this call uses the scene, so it must stay
    // below it, and the components follow once the recorder is in place.
    RecordingBackend& backend = installRecordingBackend();
    engine::SceneObject& holder = scene.createObject("AudioManager");
    AudioManager& manager = holder.addComponent<AudioManager>();
    engine::AudioSource& music = holder.addComponent<engine::AudioSource>();
    engine::AudioSource& sounds = holder.addComponent<engine::AudioSource>();

    // The lengths are whole numbers of frames: 0.3 s is 6, 0.5 s is 10, 1 s is 20. Changing one
    // shifts the frame counts in the tests that time it.
    AudioManagerTest() {
        manager._music = &music;
        manager._sounds = &sounds;
        manager._shot = clipOf("shot", 0.3f);
        manager._bossWin = clipOf("bossWin", 1.0f);
        manager._bossFail = clipOf("bossFail", 1.0f);
        manager._upgrade = clipOf("upgrade", 0.5f);
        manager._levelUp = clipOf("levelUp", 1.0f);
        manager._civilianHelp = clipOf("civilianHelp", 0.5f);
        manager._civilianDeath = clipOf("civilianDeath", 0.5f);
        manager._sniperShot = clipOf("sniperShot", 0.8f);
        manager._vanStart = clipOf("vanStart", 2.0f);
        manager._vanStop = clipOf("vanStop", 1.0f);
        setAmbients(4);
    }

    RecordingBackend& installRecordingBackend() {
        auto owned = std::make_unique<RecordingBackend>(scene.system<engine::Audio>().sceneClock());
        // Taken before ownership moves to the scene's audio system. Moving the pointer leaves the
        // object where it is, so the reference stays good while that system keeps this back end.
        RecordingBackend& recording = *owned;
        scene.system<engine::Audio>().setBackend(std::move(owned));
        return recording;
    }

    /// Ambient clips named "ambient0", "ambient1", ...
    void setAmbients(int count) {
        // Replaces the list, so a count of 0 leaves the component without an ambient clip.
        manager._zombieAmbientSounds.clear();
        for (int i = 0; i < count; ++i)
            manager._zombieAmbientSounds.push_back(clipOf("ambient" + std::to_string(i), 1.0f));
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) scene.step(kTwentiethOfASecond);
    }

    /// The short-lived sources that still play.
    std::vector<TempSound> tempSounds() const {
        std::vector<TempSound> playing;
        for (const engine::SceneObject* root : scene.roots()) {
            // Short-lived sources are told apart by the name of their root object; the fixture's
            // own two sources sit on an object with another name and are passed over.
            if (root->name() != "TempAudio") continue;
            const auto* source = root->getComponent<engine::AudioSource>();
            if (source && source->isPlaying()) playing.push_back({source->clip()->name(), source->volume()});
        }
        return playing;
    }
};

}  // namespace

TEST_F(AudioManagerTest, EachSoundPlaysItsClipOnTheEffectsSourceOrOnAShortLivedOneAtItsVolume) {
    // With a single ambient clip the random choice can only be "ambient0".
    setAmbients(1);
    struct Case {
        const char* call;
        std::function<void(AudioManager&)> play;
        std::string clip;
        bool ownSource;
        float volume;
    };
    const std::vector<Case> cases{
        {"PlayShot", [](AudioManager& m) { m.PlayShot(); }, "shot", false, 1.0f},
        {"PlayBossWin", [](AudioManager& m) { m.PlayBossWin(); }, "bossWin", false, 1.0f},
        {"PlayBossFail", [](AudioManager& m) { m.PlayBossFail(); }, "bossFail", false, 1.0f},
        {"PlayLaneUpgrade", [](AudioManager& m) { m.PlayLaneUpgrade(); }, "upgrade", false, 1.0f},
        {"PlayLevelUp", [](AudioManager& m) { m.PlayLevelUp(); }, "levelUp", false, 1.0f},
        {"PlayCivilianHelp", [](AudioManager& m) { m.PlayCivilianHelp(); }, "civilianHelp", false, 1.0f},
        {"PlayCivilianDeath", [](AudioManager& m) { m.PlayCivilianDeath(); }, "civilianDeath", false, 1.0f},
        {"PlaySniperShot", [](AudioManager& m) { m.PlaySniperShot(0.5f); }, "sniperShot", true, 0.5f},
        {"PlayVanStart", [](AudioManager& m) { m.PlayVanStart(false); }, "vanStart", true, 1.0f},
        {"PlayVanStop", [](AudioManager& m) { m.PlayVanStop(); }, "vanStop", true, 1.0f},
        {"PlayAmbient", [](AudioManager& m) { m.PlayAmbient(0.75f); }, "ambient0", true, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // 60 frames are 3 s, longer than the 2 s van clip. Without the wait, a one-shot from an
        // earlier case could still hold the effects source busy and fail the check for short-lived
        // sounds.
        frames(60);  // everything before has ended
        backend.started.clear();
        c.play(manager);
        EXPECT_EQ(backend.started, std::vector<std::string>{c.clip});
        if (c.ownSource) {
            EXPECT_EQ(tempSounds(), (std::vector<TempSound>{{c.clip, c.volume}}));
            EXPECT_FALSE(sounds.isPlaying());
        } else {
            EXPECT_TRUE(tempSounds().empty());
            EXPECT_TRUE(sounds.isPlaying()) << "a one-shot on the effects source";
        }
    }

    backend.started.clear();
    manager._bossWin = nullptr;
    manager.PlayBossWin();
    EXPECT_TRUE(backend.started.empty()) << "an unset clip plays nothing";
}

TEST_F(AudioManagerTest, AShortLivedSourceIsDestroyedWhenItsClipEnds) {
    const std::size_t before = scene.objectCount();
    manager.PlayVanStop();  // 1 s
    // 0.95 s of the 1 s clip: the extra object must still be there.
    frames(19);
    EXPECT_EQ(scene.objectCount(), before + 1);
    EXPECT_EQ(tempSounds().size(), 1u);
    // The twentieth frame reaches 1 s, and the object must be gone within that same step.
    frames(1);
    EXPECT_EQ(scene.objectCount(), before);
}

TEST_F(AudioManagerTest, EffectsSwitchOffSilencesTheEffectsSourceAndStartsNoShortLivedSource) {
    manager.PlayVanStart(false);  // starts before the switch and plays on to its end
    // The call flips the switch: off here, on again when it is called further down.
    manager.MuteSounds();
    EXPECT_TRUE(game::AudioManager::AreSoundsMuted(scene));

    backend.started.clear();
    manager.PlayAmbient(1.0f);
    manager.PlaySniperShot(1.0f);
    manager.PlayVanStart(true);
    manager.PlayVanStop();
    EXPECT_TRUE(backend.started.empty());
    // No frame has passed since the van started, so its sound is still there, at its old volume.
    EXPECT_EQ(tempSounds(), (std::vector<TempSound>{{"vanStart", 1.0f}}));

    manager.PlayBossWin();
    EXPECT_EQ(backend.started, std::vector<std::string>{"bossWin"});
    EXPECT_TRUE(backend.isPlaying(backend.lastVoice)) << "a muted source still keeps the clip's time";
    EXPECT_EQ(backend.volume(backend.lastVoice), 0.0f);

    // Switched on again before the wait, so that a stop sound left pending by the refused van call
    // would be heard. The 3 s that follow outlast the 2 s after which it would come.
    manager.MuteSounds();
    backend.started.clear();
    frames(60);
    EXPECT_TRUE(backend.started.empty()) << "the van called with the switch off brought no stop sound";
}

TEST_F(AudioManagerTest, AmbientNeverRepeatsTheLastClip) {
    struct Case {
        int clips;
        std::vector<int> draws;
        std::vector<int> heard;
    };
    const std::vector<Case> cases{
        {4, {0, 2}, {0, 2}},        // no repeat: as drawn
        {4, {1, 1}, {1, 3}},        // a repeat becomes the last clip
        {4, {3, 3}, {3, 0}},        // a repeat of the last becomes the first
        {4, {1, 1, 3}, {1, 3, 0}},  // the clip that played is the one remembered
        {1, {0, 0}, {0, 0}},        // a single clip plays again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.draws));
        // The second case ends on index 3 and the third opens by drawing 3, expected to play as
        // drawn. What one case played must therefore not count in the next, and the clips are
        // built anew for each.
        setAmbients(c.clips);
        // A seed whose first draws are the case's.
        std::uint32_t seed = 0;
        // Replays a seed on a separate generator. This matches the component only while it makes
        // one draw per call over the same range; three draws from four clips fit about one seed in
        // 64, so the search is short.
        const auto drawsOf = [&c](std::uint32_t s) {
            engine::Random probe(s);
            std::vector<int> draws;
            for (std::size_t i = 0; i < c.draws.size(); ++i) draws.push_back(probe.range(0, c.clips));
            return draws;
        };
        while (drawsOf(seed) != c.draws) ++seed;
        // Set right before the calls, since any other draw in between would shift the sequence.
        scene.random().setSeed(seed);

        std::vector<int> heard;
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            backend.started.clear();
            manager.PlayAmbient(1.0f);
            // Stops the test here if nothing started, as the next line reads the first entry.
            ASSERT_EQ(backend.started.size(), 1u);
            heard.push_back(std::stoi(backend.started[0].substr(std::string("ambient").size())));
        }
        EXPECT_EQ(heard, c.heard);
    }
}

// Both draws are 1. The silenced call in between must neither use up a draw nor forget ambient1,
// or the last call would not meet a repeat and move on to the last clip, ambient3.
TEST_F(AudioManagerTest, AmbientWithTheEffectsSwitchOffPlaysNothingAndRemembersTheClipBefore) {
    std::uint32_t seed = 0;
    const auto firstTwoDraws = [](std::uint32_t s) {
        engine::Random probe(s);
        const int first = probe.range(0, 4);
        return std::vector<int>{first, probe.range(0, 4)};
    };
    while (firstTwoDraws(seed) != std::vector<int>{1, 1}) ++seed;
    scene.random().setSeed(seed);

    manager.PlayAmbient(1.0f);  // draws 1
    manager.MuteSounds();
    backend.started.clear();
    manager.PlayAmbient(1.0f);
    EXPECT_TRUE(backend.started.empty());
    manager.MuteSounds();
    manager.PlayAmbient(1.0f);  // draws 1 again: still a repeat of the clip before the switch
    EXPECT_EQ(backend.started, std::vector<std::string>{"ambient3"});
}

TEST_F(AudioManagerTest, AmbientWithoutClipsSaysSoEachTime) {
    setAmbients(0);
    engine::LogRecorder logged;
    manager.PlayAmbient(1.0f);
    manager.PlayAmbient(1.0f);
    // Counts lines by level and text together, so other log output does not disturb the result.
    int lines = 0;
    for (const auto& line : logged.lines())
        lines += line.level == engine::Log::Level::Error && line.text == "Add ambient sounds to AudioManager";
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(backend.started.empty());
}

TEST_F(AudioManagerTest, SniperIsNotReadyForTheLengthOfItsShotWithTheSwitchOnOrOff) {
    // Both passes share one component, so the second also needs the first shot's wait to be over.
    // The switch is flipped once, in the second pass.
    for (bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff ? "effects off" : "effects on");
        if (switchedOff) manager.MuteSounds();
        ASSERT_TRUE(manager.IsSniperShotReady());
        manager.PlaySniperShot(1.0f);
        EXPECT_FALSE(manager.IsSniperShotReady());
        frames(15);
        EXPECT_FALSE(manager.IsSniperShotReady()) << "0.75 s";
        frames(1);
        EXPECT_TRUE(manager.IsSniperShotReady()) << "0.8 s";
    }
}

TEST_F(AudioManagerTest, VanStartBringsTheStopSoundWhenItEndsOnlyWhenAsked) {
    // The van clip lasts 40 frames: at 39 it still plays, and on the fortieth the stop sound has
    // already replaced it.
    manager.PlayVanStart(true);
    frames(39);
    EXPECT_EQ(tempSounds(), (std::vector<TempSound>{{"vanStart", 1.0f}}));
    frames(1);
    EXPECT_EQ(tempSounds(), (std::vector<TempSound>{{"vanStop", 1.0f}})) << "2 s later";

    // Lets the 1 s stop sound run out before the record is cleared.
    frames(40);
    backend.started.clear();
    manager.PlayVanStart(false);
    // 4 s cover the van clip and leave 2 s in which an unasked stop sound would show up.
    frames(80);
    EXPECT_EQ(backend.started, std::vector<std::string>{"vanStart"});
}

TEST_F(AudioManagerTest, TurningASwitchTwiceRestoresIt) {
    music.setMute(true);  // as a designer might have left it
    // The call inverts the source's present state instead of setting a fixed one: true, then
    // false, then true.
    manager.MuteMusic();
    EXPECT_FALSE(music.mute());
    manager.MuteMusic();
    EXPECT_TRUE(music.mute());

    manager.MuteSounds();
    EXPECT_TRUE(sounds.mute());
    EXPECT_TRUE(game::AudioManager::AreSoundsMuted(scene));
    manager.MuteSounds();
    EXPECT_FALSE(sounds.mute());
    EXPECT_FALSE(game::AudioManager::AreSoundsMuted(scene));
    EXPECT_TRUE(music.mute()) << "the switches are apart";
}

TEST_F(AudioManagerTest, ASecondSoundComponentRemovesItselfAndCallsReachTheFirst) {
    engine::SceneObject& other = scene.createObject("AudioManager");
    auto& second = other.addComponent<AudioManager>();
    auto& secondSounds = other.addComponent<engine::AudioSource>();
    second._sounds = &secondSounds;
    // Copied now because the object is destroyed during the next step, after which the reference
    // to it must not be used.
    const engine::ObjectId otherId = other.id();
    // Even before the second component is gone, the lookup gives the first.
    EXPECT_EQ(game::AudioManager::Instance(scene), &manager);
    frames(1);
    EXPECT_FALSE(scene.isAlive(otherId));

    game::AudioManager::Instance(scene)->PlayLaneUpgrade();
    EXPECT_TRUE(sounds.isPlaying());

    // From here on the fixture's references to the component and its sources dangle; the checks
    // below go through the scene alone.
    scene.destroy(holder);
    frames(1);
    EXPECT_EQ(game::AudioManager::Instance(scene), nullptr) << "a gone component is no longer reached";
    EXPECT_TRUE(game::AudioManager::AreSoundsMuted(scene)) << "no sound component: no effects";
}
