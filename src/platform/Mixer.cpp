/*
 * Plays decoded sounds through SDL_mixer, which is loaded at run time. `Mixer::open` loads the
 * library, opens the device and decodes the files; the destructor undoes this. `play` notes which
 * voice took which channel, and the later calls for a voice find the channel through that note.
 */
#include "platform/Mixer.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace vialmix {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
// 44100 × 2 × 2 = 176400 bytes, which holds only while the device has exactly this format.
constexpr int kBytesPerSecond = kSampleRate * kSpeakers * sizeof(Sint16);
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA fills the terminal with lines that are no faults.
void silenceAlsa() {
    using SetHandler = int (*)(decltype(&dropAlsaMessage));
    // Looked up by name, so the game does not link to ALSA: when no loaded library offers the
    // function, nothing happens.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(dropAlsaMessage);
    }
}

/// The part of SDL_mixer that the game calls.
struct MixerLibrary {
    decltype(&::Mix_OpenAudioDevice) Mix_OpenAudioDevice = nullptr;
    decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
    decltype(&::Mix_GroupAvailable) Mix_GroupAvailable = nullptr;
    decltype(&::Mix_Volume) Mix_Volume = nullptr;
    decltype(&::Mix_PlayChannel) Mix_PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
    decltype(&::Mix_Pause) Mix_Pause = nullptr;
    decltype(&::Mix_Resume) Mix_Resume = nullptr;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
    decltype(&::Mix_Quit) Mix_Quit = nullptr;
};

void bindMixer(SharedLibrary& library, MixerLibrary& table) {
    VIALMIX_BIND(library, table, Mix_OpenAudioDevice);
    VIALMIX_BIND(library, table, Mix_AllocateChannels);
    VIALMIX_BIND(library, table, Mix_LoadWAV_RW);
    VIALMIX_BIND(library, table, Mix_FreeChunk);
    VIALMIX_BIND(library, table, Mix_GroupAvailable);
    VIALMIX_BIND(library, table, Mix_Volume);
    VIALMIX_BIND(library, table, Mix_PlayChannel);
    VIALMIX_BIND(library, table, Mix_HaltChannel);
    VIALMIX_BIND(library, table, Mix_Pause);
    VIALMIX_BIND(library, table, Mix_Resume);
    VIALMIX_BIND(library, table, Mix_CloseAudio);
    VIALMIX_BIND(library, table, Mix_Quit);
}

/// Sound opens after the first frame, and so does this library with all the decoders that it
/// brings. None when it is missing.
const MixerLibrary* mixerLibrary() {
    return openFunctions<MixerLibrary>("libSDL2_mixer-2.0.so.0", "sound", bindMixer);
}

// For use only after `open` has found the library, as the pointer is not checked here.
const MixerLibrary& mix() {
    return *mixerLibrary();
}

// 0.5 gives 64 of 128. The clamp also matters below zero, where `Mix_Volume` would merely report
// the volume and leave it unchanged.
int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

} // namespace

std::unique_ptr<Mixer> Mixer::open(const std::map<std::string, std::string, std::less<>>& files) {
    if (!mixerLibrary()) {
        return nullptr;
    }
    silenceAlsa();
    // The final 0 allows no other format, so SDL converts for the hardware if need be and `length`
    // can rely on `kBytesPerSecond`.
    if (mix().Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr,
                                  0) != 0) {
        logWarning(fmt::format("no sound: {}", SDL_GetError()));
        return nullptr;
    }
    // Must match the size of `voices_`, which is indexed by channel number.
    mix().Mix_AllocateChannels(kChannels);
    auto mixer = std::make_unique<Mixer>();
    for (const auto& [name, path] : files) {
        // The 1 lets SDL_mixer close the file. A file that cannot be opened also ends up as a null
        // chunk, so one check covers both failures, and the other sounds still load.
        if (Mix_Chunk* chunk = mix().Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1)) {
            mixer->chunks_[name] = chunk;
        } else {
            reportFault(fmt::format("cannot read the sound {}: {}", path, SDL_GetError()));
        }
    }
    return mixer;
}

Mixer::~Mixer() {
    for (const auto& [name, chunk] : chunks_) {
        mix().Mix_FreeChunk(chunk);
    }
    mix().Mix_CloseAudio();
    mix().Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Takes the first idle channel. With an unknown name, or with all channels busy, the sound is
// silently left out.
void Mixer::play(Voice voice, std::string_view name, float volume, bool loop) {
    const auto chunk = chunks_.find(name);
    const int channel = mix().Mix_GroupAvailable(kAnyChannel);
    if (chunk == chunks_.end() || channel < 0) {
        return;
    }
    voices_.at(channel) = voice;
    // A channel keeps the volume of its previous sound, so it is set before the new one starts.
    mix().Mix_Volume(channel, toMixerVolume(volume));
    mix().Mix_PlayChannel(channel, chunk->second, loop ? kForever : 0);
}

void Mixer::stop(Voice voice) {
    if (const auto channel = channelOf(voice)) {
        mix().Mix_HaltChannel(*channel);
    }
}

void Mixer::setPaused(Voice voice, bool paused) {
    if (const auto channel = channelOf(voice)) {
        paused ? mix().Mix_Pause(*channel) : mix().Mix_Resume(*channel);
    }
}

void Mixer::setVolume(Voice voice, float volume) {
    if (const auto channel = channelOf(voice)) {
        mix().Mix_Volume(*channel, toMixerVolume(volume));
    }
}

float Mixer::length(std::string_view name) const {
    const auto chunk = chunks_.find(name);
    // A chunk's `alen` is its decoded size in bytes: 88200 gives 0.5 seconds. An unknown name
    // gives 0.
    return chunk == chunks_.end() ? 0 : static_cast<float>(chunk->second->alen) / kBytesPerSecond;
}

// The position in `voices_` is the channel number. `None` is turned away even if a channel holds
// it, since it does not identify a sound to control.
std::optional<int> Mixer::channelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    if (voice == Voice::None || found == voices_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - voices_.begin());
}

} // namespace vialmix
