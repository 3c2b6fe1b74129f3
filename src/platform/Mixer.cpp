#include "platform/Mixer.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "platform/Log.h"

namespace vialmix {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kBytesPerSecond = kSampleRate * kSpeakers * sizeof(Sint16);
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA fills the terminal with lines that are no faults.
void silenceAlsa() {
    using SetHandler = int (*)(decltype(&dropAlsaMessage));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(dropAlsaMessage);
    }
}

int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

} // namespace

std::unique_ptr<Mixer> Mixer::open(const std::map<std::string, std::string, std::less<>>& files) {
    silenceAlsa();
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) !=
        0) {
        logWarning(fmt::format("no sound: {}", Mix_GetError()));
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    auto mixer = std::make_unique<Mixer>();
    for (const auto& [name, path] : files) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
            mixer->chunks_[name] = chunk;
        } else {
            reportFault(fmt::format("cannot read the sound {}: {}", path, Mix_GetError()));
        }
    }
    return mixer;
}

Mixer::~Mixer() {
    for (const auto& [name, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(Voice voice, std::string_view name, float volume, bool loop) {
    const auto chunk = chunks_.find(name);
    const int channel = Mix_GroupAvailable(kAnyChannel);
    if (chunk == chunks_.end() || channel < 0) {
        return;
    }
    voices_.at(channel) = voice;
    Mix_Volume(channel, toMixerVolume(volume));
    Mix_PlayChannel(channel, chunk->second, loop ? kForever : 0);
}

void Mixer::stop(Voice voice) {
    if (const auto channel = channelOf(voice)) {
        Mix_HaltChannel(*channel);
    }
}

void Mixer::setPaused(Voice voice, bool paused) {
    if (const auto channel = channelOf(voice)) {
        paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }
}

void Mixer::setVolume(Voice voice, float volume) {
    if (const auto channel = channelOf(voice)) {
        Mix_Volume(*channel, toMixerVolume(volume));
    }
}

float Mixer::length(std::string_view name) const {
    const auto chunk = chunks_.find(name);
    return chunk == chunks_.end() ? 0 : static_cast<float>(chunk->second->alen) / kBytesPerSecond;
}

std::optional<int> Mixer::channelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    if (voice == Voice::None || found == voices_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - voices_.begin());
}

} // namespace vialmix
