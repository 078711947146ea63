#include "sounds/GameSounds.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSynth.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {
namespace {

using engine::AudioSynth;
using Wave = AudioSynth::Wave;
using Envelope = AudioSynth::Envelope;

// Peaks after normalising, in full scale. Effects stay clear of clipping. Sharp sounds get the
// highest peaks, since their energy is short; voices and held sounds (engines, tunes) sit lower,
// and the groans and growls that come with every kill or fill the background lowest.
constexpr float kLoudPeak = 0.8f;
constexpr float kVoicePeak = 0.7f;
constexpr float kSustainedPeak = 0.65f;
constexpr float kGrowlPeak = 0.55f;
constexpr float kMusicPeak = 0.5f;

// Low sounds (groans, engines, the music) are made at half the usual rate: nothing in them needs
// the top octave, and it halves the work at start-up. The back end converts them when it plays.
constexpr int kLowRate = engine::AudioClip::kDefaultSampleRate / 2;

// --- shots ------------------------------------------------------------------------------------

GameSounds::Clip makeCopShot() {
    AudioSynth shot(0.3f);
    shot.add({.wave = Wave::Noise,
              .amplitude = 1.0f,
              .duration = 0.22f,
              .envelope = {.attack = 0.001f, .decay = 0.025f, .sustain = 0.2f, .release = 0.15f},
              .lowPassHz = 4500.0f,
              .seed = 11})
        .add({.wave = Wave::Sine,
              .startHz = 220.0f,
              .endHz = 60.0f,
              .amplitude = 0.7f,
              .duration = 0.14f,
              .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0.4f, .release = 0.09f}})
        .add({.wave = Wave::Triangle,
              .startHz = 1400.0f,
              .endHz = 500.0f,
              .amplitude = 0.25f,
              .duration = 0.03f,
              .envelope = {.attack = 0.0005f, .release = 0.02f}});
    return shot.normalize(kLoudPeak).makeClip("CopShot");
}

/// The bright front of the sniper's shot, also heard again as its echoes.
AudioSynth sniperCrack(float lowPassHz) {
    AudioSynth crack(0.12f);
    crack.add({.wave = Wave::Noise,
               .amplitude = 1.0f,
               .duration = 0.12f,
               .envelope = {.attack = 0.0005f, .decay = 0.02f, .sustain = 0.35f, .release = 0.08f},
               .lowPassHz = lowPassHz,
               .seed = 5});
    return crack;
}

GameSounds::Clip makeSniperShot() {
    constexpr float kLength = 0.8f;  // the sniper's reload: keep every layer inside it
    AudioSynth shot(kLength);
    shot.mix(sniperCrack(8000.0f))
        .add({.wave = Wave::Sine,
              .startHz = 160.0f,
              .endHz = 38.0f,
              .amplitude = 0.8f,
              .duration = 0.35f,
              .envelope = {.attack = 0.001f, .decay = 0.06f, .sustain = 0.35f, .release = 0.25f}})
        .add({.wave = Wave::Noise,
              .amplitude = 0.35f,
              .start = 0.02f,
              .duration = kLength - 0.02f,
              .envelope = {.attack = 0.02f, .decay = 0.15f, .sustain = 0.35f, .release = 0.55f},
              .lowPassHz = 1100.0f,
              .seed = 6})
        .mix(sniperCrack(2500.0f), 0.3f, 0.17f)
        .mix(sniperCrack(1500.0f), 0.15f, 0.36f);
    return shot.normalize(kLoudPeak).makeClip("SniperShot");
}

// --- the interface ---------------------------------------------------------------------------

/// A soft, short tick: a falling blip with a breath of noise on its front.
GameSounds::Clip makeClick() {
    AudioSynth click(0.07f);
    click
        .add({.wave = Wave::Triangle,
              .startHz = 1800.0f,
              .endHz = 900.0f,
              .amplitude = 0.8f,
              .duration = 0.05f,
              .envelope = {.attack = 0.001f, .decay = 0.012f, .sustain = 0.3f, .release = 0.03f}})
        .add({.wave = Wave::Noise,
              .amplitude = 0.3f,
              .duration = 0.015f,
              .envelope = {.attack = 0.0005f, .release = 0.01f},
              .lowPassHz = 6000.0f,
              .seed = 21});
    return click.normalize(kVoicePeak).makeClip("Click");
}

// --- zombies ----------------------------------------------------------------------------------

/// A groan that falls from `startHz` over `seconds`: two rough saws a hair apart, breath under them.
GameSounds::Clip makeZombieDeath(int variant, float startHz, float seconds) {
    const Envelope voice{.attack = 0.03f, .decay = 0.1f, .sustain = 0.75f, .release = seconds * 0.45f};
    AudioSynth groan(seconds, kLowRate);
    groan
        .add({.wave = Wave::Saw,
              .startHz = startHz,
              .endHz = startHz * 0.45f,
              .amplitude = 0.5f,
              .envelope = voice,
              .lowPassHz = 900.0f})
        .add({.wave = Wave::Saw,
              .startHz = startHz * 1.02f,
              .endHz = startHz * 0.46f,
              .amplitude = 0.35f,
              .envelope = voice,
              .lowPassHz = 700.0f})
        .add({.wave = Wave::Sine,
              .startHz = startHz * 0.5f,
              .endHz = startHz * 0.3f,
              .amplitude = 0.3f,
              .envelope = voice})
        .add({.wave = Wave::Noise,
              .amplitude = 0.25f,
              .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f},
              .lowPassHz = 500.0f,
              .seed = static_cast<std::uint32_t>(20 + variant)});
    return groan.normalize(kGrowlPeak).makeClip("ZombieDeath" + std::to_string(variant + 1));
}

/// A low moan: a saw and its slightly sharp twin beat against each other, a sine an octave up
/// gives it a vowel.
AudioSynth moan(float seconds, float startHz, float endHz) {
    const Envelope swell{.attack = 0.2f, .decay = 0.0f, .sustain = 1.0f, .release = 0.4f};
    AudioSynth sound(seconds, kLowRate);
    sound
        .add({.wave = Wave::Saw,
              .startHz = startHz,
              .endHz = endHz,
              .amplitude = 0.5f,
              .envelope = swell,
              .lowPassHz = 600.0f})
        .add({.wave = Wave::Saw,
              .startHz = startHz * 1.025f,
              .endHz = endHz * 1.025f,
              .amplitude = 0.35f,
              .envelope = swell,
              .lowPassHz = 600.0f})
        .add({.wave = Wave::Sine,
              .startHz = startHz * 2.0f,
              .endHz = endHz * 2.0f,
              .amplitude = 0.15f,
              .envelope = swell});
    return sound;
}

AudioSynth growl() {
    const Envelope rough{.attack = 0.05f, .decay = 0.1f, .sustain = 0.8f, .release = 0.25f};
    AudioSynth sound(0.8f, kLowRate);
    sound
        .add({.wave = Wave::Square,
              .startHz = 62.0f,
              .endHz = 55.0f,
              .amplitude = 0.4f,
              .envelope = rough,
              .lowPassHz = 400.0f})
        .add({.wave = Wave::Saw,
              .startHz = 124.0f,
              .endHz = 110.0f,
              .amplitude = 0.2f,
              .envelope = rough,
              .lowPassHz = 500.0f})
        .add({.wave = Wave::Noise, .amplitude = 0.35f, .envelope = rough, .lowPassHz = 350.0f, .seed = 31});
    return sound;
}

AudioSynth twoPartGroan() {
    AudioSynth sound(1.2f, kLowRate);
    sound.mix(moan(0.5f, 105.0f, 85.0f)).mix(moan(0.8f, 95.0f, 60.0f), 1.0f, 0.4f);
    return sound;
}

AudioSynth snarl() {
    AudioSynth sound(0.7f, kLowRate);
    sound
        .add({.wave = Wave::Noise,
              .amplitude = 0.5f,
              .envelope = {.attack = 0.01f, .decay = 0.12f, .sustain = 0.5f, .release = 0.3f},
              .lowPassHz = 900.0f,
              .seed = 41})
        .add({.wave = Wave::Saw,
              .startHz = 140.0f,
              .endHz = 95.0f,
              .amplitude = 0.35f,
              .envelope = {.attack = 0.03f, .decay = 0.1f, .sustain = 0.7f, .release = 0.3f},
              .lowPassHz = 1000.0f});
    return sound;
}

std::vector<GameSounds::Clip> makeZombieAmbient() {
    std::array<AudioSynth, 5> sounds{moan(1.3f, 90.0f, 75.0f), growl(), moan(1.0f, 70.0f, 115.0f), twoPartGroan(),
                                     snarl()};
    std::vector<GameSounds::Clip> clips;
    for (std::size_t i = 0; i < sounds.size(); ++i)
        clips.push_back(sounds[i].normalize(kGrowlPeak).makeClip("ZombieAmbient" + std::to_string(i + 1)));
    return clips;
}

// --- the van ----------------------------------------------------------------------------------

/// An engine note from `fromHz` to `toHz`: a muffled saw with its octave.
void addEngine(AudioSynth& sound, float fromHz, float toHz, float start, float duration, const Envelope& envelope) {
    sound
        .add({.wave = Wave::Saw,
              .startHz = fromHz,
              .endHz = toHz,
              .amplitude = 0.45f,
              .start = start,
              .duration = duration,
              .envelope = envelope,
              .lowPassHz = 500.0f})
        .add({.wave = Wave::Square,
              .startHz = fromHz * 2.0f,
              .endHz = toHz * 2.0f,
              .amplitude = 0.15f,
              .start = start,
              .duration = duration,
              .envelope = envelope,
              .lowPassHz = 700.0f});
}

GameSounds::Clip makeVanStart() {
    AudioSynth van(2.0f, kLowRate);
    // The starter's whine, the rev, then the engine settling to a cruise.
    van.add({.wave = Wave::Triangle,
             .startHz = 300.0f,
             .endHz = 900.0f,
             .amplitude = 0.12f,
             .duration = 0.35f,
             .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.6f, .release = 0.15f}});
    addEngine(van, 40.0f, 105.0f, 0.1f, 0.8f, {.attack = 0.08f, .release = 0.25f});
    addEngine(van, 100.0f, 92.0f, 0.7f, 1.3f, {.attack = 0.2f, .release = 0.6f});
    van.add({.wave = Wave::Noise,
             .amplitude = 0.25f,
             .start = 0.1f,
             .envelope = {.attack = 0.1f, .release = 0.5f},
             .lowPassHz = 250.0f,
             .seed = 51});
    return van.normalize(kSustainedPeak).makeClip("VanStart");
}

GameSounds::Clip makeVanStop() {
    AudioSynth van(1.1f, kLowRate);
    addEngine(van, 95.0f, 45.0f, 0.0f, 1.0f, {.attack = 0.05f, .release = 0.5f});
    // The air brakes: a bright hiss with a faint squeal at its start.
    van.add({.wave = Wave::Noise,
             .amplitude = 0.45f,
             .start = 0.1f,
             .duration = 1.0f,
             .envelope = {.attack = 0.03f, .decay = 0.2f, .sustain = 0.5f, .release = 0.5f},
             .lowPassHz = 7000.0f,
             .seed = 61})
        .add({.wave = Wave::Triangle,
              .startHz = 1900.0f,
              .endHz = 1700.0f,
              .amplitude = 0.06f,
              .start = 0.05f,
              .duration = 0.3f,
              .envelope = {.attack = 0.03f, .release = 0.15f}});
    return van.normalize(kSustainedPeak).makeClip("VanStop");
}

// --- tunes ------------------------------------------------------------------------------------

constexpr Envelope kBlown{.attack = 0.01f, .decay = 0.08f, .sustain = 0.7f, .release = 0.12f};
/// A short, tongued note: it speaks and stops quickly, so that a fast pick-up is heard at all
/// (a note shorter than its release would stay silent).
constexpr Envelope kTongued{.attack = 0.006f, .decay = 0.03f, .sustain = 0.75f, .release = 0.035f};

/// A brassy note: a muffled saw and square with a soft octave on top.
void addBrass(AudioSynth& sound, float hz, float start, float duration, float amplitude,
              const Envelope& blown = kBlown) {
    sound
        .add({.wave = Wave::Saw,
              .startHz = hz,
              .amplitude = amplitude * 0.6f,
              .start = start,
              .duration = duration,
              .envelope = blown,
              .lowPassHz = 2000.0f})
        .add({.wave = Wave::Square,
              .startHz = hz,
              .amplitude = amplitude * 0.25f,
              .start = start,
              .duration = duration,
              .envelope = blown,
              .lowPassHz = 1500.0f})
        .add({.wave = Wave::Sine,
              .startHz = hz * 2.0f,
              .amplitude = amplitude * 0.1f,
              .start = start,
              .duration = duration,
              .envelope = blown});
}

/// A soft, round note that droops to `endHz` (0: holds its pitch).
void addSoftNote(AudioSynth& sound, float hz, float endHz, float start, float duration, float amplitude) {
    const Envelope sung{.attack = 0.02f, .decay = 0.1f, .sustain = 0.8f, .release = 0.2f};
    sound
        .add({.wave = Wave::Triangle,
              .startHz = hz,
              .endHz = endHz,
              .amplitude = amplitude * 0.6f,
              .start = start,
              .duration = duration,
              .envelope = sung,
              .lowPassHz = 2000.0f})
        .add({.wave = Wave::Sine,
              .startHz = hz,
              .endHz = endHz,
              .amplitude = amplitude * 0.4f,
              .start = start,
              .duration = duration,
              .envelope = sung});
}

/// A bell-like tone: a sine with a fainter octave, struck and left to ring out.
void addChime(AudioSynth& sound, float hz, float start, float duration, float amplitude) {
    const Envelope struck{.attack = 0.004f, .decay = 0.15f, .sustain = 0.35f, .release = duration * 0.6f};
    sound
        .add({.wave = Wave::Sine,
              .startHz = hz,
              .amplitude = amplitude,
              .start = start,
              .duration = duration,
              .envelope = struck})
        .add({.wave = Wave::Sine,
              .startHz = hz * 2.0f,
              .amplitude = amplitude * 0.3f,
              .start = start,
              .duration = duration,
              .envelope = struck})
        .add({.wave = Wave::Triangle,
              .startHz = hz * 3.0f,
              .amplitude = amplitude * 0.08f,
              .start = start,
              .duration = duration * 0.5f,
              .envelope = {.attack = 0.004f, .release = duration * 0.3f}});
}

// Equal-tempered pitches, in Hz.
constexpr float kC3 = 130.81f, kC4 = 261.63f, kD4 = 293.66f, kEb4 = 311.13f, kG4 = 392.0f, kC5 = 523.25f, kD5 = 587.33f,
                kE5 = 659.25f, kFs5 = 739.99f, kG5 = 783.99f, kA5 = 880.0f, kB5 = 987.77f, kC6 = 1046.5f,
                kD6 = 1174.66f, kFs6 = 1479.98f, kA6 = 1760.0f;

GameSounds::Clip makeUpgrade() {
    AudioSynth chime(0.65f);
    addChime(chime, kE5, 0.0f, 0.3f, 0.5f);
    addChime(chime, kB5, 0.12f, 0.53f, 0.5f);
    return chime.normalize(kVoicePeak).makeClip("Upgrade");
}

GameSounds::Clip makeBossWin() {
    AudioSynth fanfare(1.25f);
    addBrass(fanfare, kC5, 0.0f, 0.15f, 0.5f);
    addBrass(fanfare, kE5, 0.14f, 0.15f, 0.5f);
    addBrass(fanfare, kG5, 0.28f, 0.15f, 0.5f);
    addBrass(fanfare, kC6, 0.42f, 0.8f, 0.5f);  // the held top, with the chord under it
    addBrass(fanfare, kG5, 0.42f, 0.8f, 0.25f);
    addBrass(fanfare, kE5, 0.42f, 0.8f, 0.25f);
    return fanfare.normalize(kLoudPeak).makeClip("BossWin");
}

// A level-up is a small triumph, brighter and shorter than a won siege: a quick brass pick-up
// in D, a held chord, and bells sparkling over it as the chord rings out.
GameSounds::Clip makeLevelUp() {
    AudioSynth fanfare(1.1f);
    addBrass(fanfare, kA5, 0.0f, 0.09f, 0.45f, kTongued);
    addBrass(fanfare, kA5, 0.1f, 0.09f, 0.45f, kTongued);
    addBrass(fanfare, kD6, 0.2f, 0.6f, 0.5f);
    addBrass(fanfare, kFs5, 0.2f, 0.6f, 0.25f);
    addBrass(fanfare, kD5, 0.2f, 0.6f, 0.25f);
    addChime(fanfare, kFs6, 0.3f, 0.5f, 0.18f);
    addChime(fanfare, kA6, 0.42f, 0.6f, 0.15f);
    return fanfare.normalize(kLoudPeak).makeClip("LevelUp");
}

GameSounds::Clip makeBossFail() {
    AudioSynth phrase(1.65f, kLowRate);
    addSoftNote(phrase, kG4, 0.0f, 0.0f, 0.32f, 0.5f);
    addSoftNote(phrase, kEb4, 0.0f, 0.3f, 0.32f, 0.5f);
    addSoftNote(phrase, kD4, 0.0f, 0.6f, 0.32f, 0.5f);
    addSoftNote(phrase, kC4, 250.0f, 0.9f, 0.75f, 0.5f);  // the last note sags a little
    addSoftNote(phrase, kC3, 0.0f, 0.9f, 0.75f, 0.3f);
    return phrase.normalize(kSustainedPeak).makeClip("BossFail");
}

// --- the civilian -----------------------------------------------------------------------------

/// A voice-like syllable: a bright saw softened by a sine, with a faint overtone.
void addCall(AudioSynth& sound, float fromHz, float toHz, float start, float duration, const Envelope& envelope) {
    sound
        .add({.wave = Wave::Saw,
              .startHz = fromHz,
              .endHz = toHz,
              .amplitude = 0.4f,
              .start = start,
              .duration = duration,
              .envelope = envelope,
              .lowPassHz = 2200.0f})
        .add({.wave = Wave::Sine,
              .startHz = fromHz,
              .endHz = toHz,
              .amplitude = 0.4f,
              .start = start,
              .duration = duration,
              .envelope = envelope})
        .add({.wave = Wave::Sine,
              .startHz = fromHz * 2.0f,
              .endHz = toHz * 2.0f,
              .amplitude = 0.1f,
              .start = start,
              .duration = duration,
              .envelope = envelope});
}

GameSounds::Clip makeCivilianHelp() {
    const Envelope syllable{.attack = 0.02f, .decay = 0.05f, .sustain = 0.85f, .release = 0.08f};
    AudioSynth help(0.55f);
    addCall(help, 620.0f, 760.0f, 0.0f, 0.2f, syllable);   // "hel-"
    addCall(help, 900.0f, 700.0f, 0.22f, 0.3f, syllable);  // "-p!"
    return help.normalize(kVoicePeak).makeClip("CivilianHelp");
}

GameSounds::Clip makeCivilianDeath() {
    const Envelope cry{.attack = 0.03f, .decay = 0.2f, .sustain = 0.7f, .release = 0.4f};
    AudioSynth death(0.9f);
    addCall(death, 900.0f, 280.0f, 0.0f, 0.9f, cry);
    death.add({.wave = Wave::Saw,
               .startHz = 915.0f,
               .endHz = 285.0f,
               .amplitude = 0.2f,
               .envelope = cry,
               .lowPassHz = 1800.0f});
    return death.normalize(kVoicePeak).makeClip("CivilianDeath");
}

// --- the music --------------------------------------------------------------------------------

// The pad loops over four chords of kChordSeconds each, fading from one into the next. Every pitch
// is rounded to a whole number of cycles per chord, so a tone cut at a chord's end and started
// again at the loop's start goes on without a step: that is how the last chord fades out across
// the seam, exactly as the other chords fade into each other.
constexpr float kChordSeconds = 2.5f;
constexpr float kCrossfadeSeconds = 1.25f;
constexpr int kChordCount = 4;
constexpr float kLoopSeconds = kChordSeconds * kChordCount;

float loopPitch(float hz) { return std::round(hz * kChordSeconds) / kChordSeconds; }

/// One pad voice: a soft triangle. No filter, so that it carries on cleanly across the seam.
void addPadVoice(AudioSynth& sound, float hz, float start, float duration, const Envelope& envelope) {
    sound.add({.wave = Wave::Triangle,
               .startHz = loopPitch(hz),
               .amplitude = 0.12f,
               .start = start,
               .duration = duration,
               .envelope = envelope});
}

void addPadChord(AudioSynth& sound, const std::array<float, 3>& chord, int index) {
    const float start = kChordSeconds * static_cast<float>(index);
    const bool wrapsAround = index == kChordCount - 1;
    for (float hz : chord) {
        if (!wrapsAround) {
            addPadVoice(sound, hz, start, kChordSeconds + kCrossfadeSeconds,
                        {.attack = kCrossfadeSeconds, .decay = 0.0f, .sustain = 1.0f, .release = kCrossfadeSeconds});
            continue;
        }
        // Held to the loop's end, and its fade-out carried on from the loop's start.
        addPadVoice(sound, hz, start, kChordSeconds,
                    {.attack = kCrossfadeSeconds, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f});
        addPadVoice(sound, hz, 0.0f, kCrossfadeSeconds,
                    {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = kCrossfadeSeconds});
    }
}

/// The low A and E under the whole loop: one second of them (whole numbers of cycles), repeated.
void addDrone(AudioSynth& sound) {
    const Envelope steady{.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f};
    AudioSynth second(1.0f, sound.sampleRate());
    second.add({.wave = Wave::Sine, .startHz = 110.0f, .amplitude = 0.1f, .envelope = steady})
        .add({.wave = Wave::Sine, .startHz = 165.0f, .amplitude = 0.06f, .envelope = steady});
    for (int at = 0; at < static_cast<int>(kLoopSeconds); ++at) sound.mix(second, 1.0f, static_cast<float>(at));
}

GameSounds::Clip makeMusic() {
    // A minor, F major seventh (the drone holds its A), C major, G major.
    const std::array<std::array<float, 3>, kChordCount> chords{{{220.0f, 261.63f, 329.63f},
                                                                {174.61f, 261.63f, 329.63f},
                                                                {261.63f, 329.63f, 392.0f},
                                                                {196.0f, 246.94f, 293.66f}}};
    // A soft bell in the middle of every other chord, rung out before the chord ends.
    const Envelope struck{.attack = 0.004f, .decay = 0.2f, .sustain = 0.3f, .release = 0.8f};

    AudioSynth pad(kLoopSeconds, kLowRate);
    addDrone(pad);
    for (int i = 0; i < kChordCount; ++i) addPadChord(pad, chords[static_cast<std::size_t>(i)], i);
    for (const auto& [hz, at] : {std::pair{kE5, 0.8f}, std::pair{kG5, 5.8f}})
        pad.add(
            {.wave = Wave::Sine, .startHz = hz, .amplitude = 0.05f, .start = at, .duration = 1.4f, .envelope = struck});
    return pad.normalize(kMusicPeak).makeClip("Music");
}

}  // namespace

GameSounds::GameSounds()
    : _copShot(makeCopShot()),
      _upgrade(makeUpgrade()),
      _sniperShot(makeSniperShot()),
      _vanStart(makeVanStart()),
      _vanStop(makeVanStop()),
      _bossWin(makeBossWin()),
      _levelUp(makeLevelUp()),
      _bossFail(makeBossFail()),
      _civilianHelp(makeCivilianHelp()),
      _civilianDeath(makeCivilianDeath()),
      _click(makeClick()),
      _music(makeMusic()),
      _zombieDeath{makeZombieDeath(0, 150.0f, 0.55f), makeZombieDeath(1, 125.0f, 0.7f),
                   makeZombieDeath(2, 175.0f, 0.62f)},
      _zombieAmbient(makeZombieAmbient()) {}

const GameSounds& GameSounds::shared() {
    static const GameSounds sounds;
    return sounds;
}

std::vector<GameSounds::Clip> GameSounds::all() const {
    std::vector<Clip> clips{_copShot, _upgrade,  _sniperShot,   _vanStart,      _vanStop, _bossWin,
                            _levelUp, _bossFail, _civilianHelp, _civilianDeath, _click,   _music};
    clips.insert(clips.end(), _zombieDeath.begin(), _zombieDeath.end());
    clips.insert(clips.end(), _zombieAmbient.begin(), _zombieAmbient.end());
    return clips;
}

void GameSounds::wire(AudioManager& manager) const {
    engine::SceneObject& holder = manager.object();
    auto& music = holder.addComponent<engine::AudioSource>(_music, kMusicVolume, true);
    manager._music = &music;
    manager._sounds = &holder.addComponent<engine::AudioSource>();
    manager._bossWin = _bossWin;
    manager._bossFail = _bossFail;
    manager._levelUp = _levelUp;
    manager._upgrade = _upgrade;
    manager._vanStart = _vanStart;
    manager._vanStop = _vanStop;
    manager._shot = Shot();
    manager._sniperShot = _sniperShot;
    manager._civilianHelp = _civilianHelp;
    manager._civilianDeath = _civilianDeath;
    manager._click = _click;
    manager._zombieAmbientSounds = _zombieAmbient;
    music.play();
}

}  // namespace game
