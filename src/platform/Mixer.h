#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SoundOut.h"

struct Mix_Chunk;

namespace vialmix {

/// The open audio device, with every sound decoded for it.
class Mixer {
public:
    /// `files` maps names to paths. None when there is no audio device.
    static std::unique_ptr<Mixer> open(
        const std::map<std::string, std::string, std::less<>>& files);

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void play(Voice voice, std::string_view name, float volume, bool loop);
    void stop(Voice voice);
    void setPaused(Voice voice, bool paused);
    void setVolume(Voice voice, float volume);
    /// In seconds.
    float length(std::string_view name) const;

private:
    static constexpr int kChannels = 48;

    std::optional<int> channelOf(Voice voice) const;

    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    /// The voice that used each channel last.
    std::array<Voice, kChannels> voices_{};
};

} // namespace vialmix
