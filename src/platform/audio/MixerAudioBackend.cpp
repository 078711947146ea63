/*
 * Plays clips on SDL_mixer channels, turning each clip into a WAV image in memory that SDL_mixer
 * converts into a chunk cached by clip id. A voice id pairs a channel number with a serial, and
 * the table of serials has one entry per channel, so an id counts only while its serial is still
 * there and the channel plays. Opening starts the SDL audio subsystem and then the mixer; the
 * destructor undoes both in reverse order.
 */
#include "platform/audio/MixerAudioBackend.hpp"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioClip.hpp"
#include "platform/base/Log.hpp"

namespace engine {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz
constexpr int kStartChannels = 32;
constexpr int kMostChannels = 256;

// SDL_mixer's own count of how often its device is open: the process has one device, and
// SDL_mixer keeps that state itself, so no flag of ours has to mirror it.
bool deviceInUse() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

int toMixerVolume(float volume) {
    // Written as a negated test so that NaN also ends up silent, since it fails every comparison.
    if (!(volume > 0.0f)) return 0;
    if (volume >= 1.0f) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

/// The clip as a WAV file in memory, which SDL_mixer converts to the device's format.
std::vector<std::uint8_t> wavFile(const AudioClip& clip) {
    // The header is 44 bytes, and the RIFF size leaves out the first 8 bytes of the file, hence 36
    // plus the data. For 100 samples the data is 200 bytes, the RIFF size 236 and the whole file
    // 244.
    const auto samples = clip.samples();
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> file;
    file.reserve(44 + dataBytes);
    for (char c : {'R', 'I', 'F', 'F'}) file.push_back(static_cast<std::uint8_t>(c));
    putLittleEndian(file, 36 + dataBytes, 4);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) file.push_back(static_cast<std::uint8_t>(c));
    putLittleEndian(file, 16, 4);  // format block size
    putLittleEndian(file, 1, 2);   // PCM
    putLittleEndian(file, 1, 2);   // mono
    putLittleEndian(file, rate, 4);
    putLittleEndian(file, rate * 2, 4);  // bytes per second
    putLittleEndian(file, 2, 2);         // bytes per frame
    putLittleEndian(file, 16, 2);        // bits per sample
    for (char c : {'d', 'a', 't', 'a'}) file.push_back(static_cast<std::uint8_t>(c));
    putLittleEndian(file, dataBytes, 4);
    for (std::int16_t sample : samples) putLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
    return file;
}

}  // namespace

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string* error) {
    const auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    // SDL_mixer accepts a second open and merely counts it, so without this test two back ends
    // would share the same channels and halt each other's voices.
    if (deviceInUse()) return fail("the sound device is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames) != 0) {
        // The message is copied before the subsystem is shut down, which balances the successful
        // init above.
        std::string reason = std::string("SDL_mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::move(reason));
    }
    return std::make_unique<MixerAudioBackend>(DeviceOpened{});
}

std::unique_ptr<AudioBackend> MixerAudioBackend::openOrSilent(SilentAudioBackend::Clock clock) {
    std::string error;
    if (auto device = open(&error)) return device;
    Log::warning("Sound is off, the sound device cannot be opened: {}", error);
    return std::make_unique<SilentAudioBackend>(std::move(clock));
}

MixerAudioBackend::MixerAudioBackend(DeviceOpened) {
    // The table takes the number of channels actually granted, and serial 0 marks a channel that
    // has had no voice yet.
    channelSerials_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), 0);
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    // Chunks are freed here rather than by the member's own destructor, which would run only after
    // the mixer had closed.
    chunks_.clear();  // no channel plays them any more
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudioBackend::play(const AudioClip& clip, float volume, bool loop) {
    if (clip.samples().empty()) return {};
    Mix_Chunk* chunk = chunkFor(clip);
    // A failed conversion becomes channel -1 too, so both failures leave through the same empty
    // id.
    const int channel = chunk ? freeChannel() : -1;
    if (channel < 0) return {};
    Mix_Volume(channel, toMixerVolume(volume));  // before it starts, so the first samples are right
    // The argument counts extra repeats: 0 plays once, -1 repeats until halted.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::warning("Sound '{}' cannot play: {}", clip.name(), Mix_GetError());
        return {};
    }
    const std::uint32_t serial = nextSerial();
    // Overwriting the serial retires the channel's previous voice: an old id for this slot no
    // longer matches and cannot stop or change the new sound.
    channelSerials_[static_cast<std::size_t>(channel)] = serial;
    return {static_cast<std::uint32_t>(channel), serial};
}

Mix_Chunk* MixerAudioBackend::chunkFor(const AudioClip& clip) {
    if (auto cached = chunks_.find(clip.id()); cached != chunks_.end()) return cached->second.get();
    const std::vector<std::uint8_t> file = wavFile(clip);
    // The final 1 makes SDL_mixer close the stream. The loaded chunk has its own memory, so the
    // WAV bytes need to last only for this call.
    Chunk chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (!chunk) {
        Log::warning("Sound '{}' cannot be converted for the device: {}", clip.name(), Mix_GetError());
        // Failures are not cached, so the next play of this clip tries the conversion again.
        return nullptr;
    }
    return chunks_.emplace(clip.id(), std::move(chunk)).first->second.get();
}

int MixerAudioBackend::freeChannel() {
    const int count = static_cast<int>(channelSerials_.size());
    for (int channel = 0; channel < count; ++channel)
        if (!Mix_Playing(channel)) return channel;
    if (count >= kMostChannels) return -1;
    // Doubling goes 32, 64, 128, 256. After growing from 32, channel 32 is the first new one and
    // is returned; if no more were granted, the result is -1.
    channelSerials_.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)), 0);
    return static_cast<int>(channelSerials_.size()) > count ? count : -1;
}

int MixerAudioBackend::channelOf(VoiceId voice) const {
    // The bounds test must come before the table lookup. An ended voice can still match its serial
    // until the channel is reused, so the playing test below is needed as well.
    if (!voice || voice.slot >= channelSerials_.size() || channelSerials_[voice.slot] != voice.serial) return -1;
    const int channel = static_cast<int>(voice.slot);
    return Mix_Playing(channel) ? channel : -1;
}

void MixerAudioBackend::stop(VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudioBackend::isPlaying(VoiceId voice) const { return channelOf(voice) >= 0; }

void MixerAudioBackend::setVolume(VoiceId voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, toMixerVolume(volume));
}

float MixerAudioBackend::volume(VoiceId voice) const {
    const int channel = channelOf(voice);
    // Passing -1 reads the level without changing it. The result is in mixer steps: 0.3 is stored
    // as 38 of 128 and reads back as about 0.297.
    return channel >= 0 ? static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME : 0.0f;
}

// Serials stay in the table, but halted channels no longer play, so their ids read as ended.
void MixerAudioBackend::stopAll() { Mix_HaltChannel(-1); }

}  // namespace engine
