#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vialmix {

class Mixer;

/// One playing of a sound. It may be kept after the sound has ended; it then controls nothing.
enum class Voice { None = 0 };

/// Plays the WAV and OGG files of a folder, named without their extension. Sounds overlap freely.
/// Without an audio device there is silence; a name without a file is a fault even then.
class SoundOut {
public:
    SoundOut(const std::string& folder, bool headless);
    ~SoundOut();

    /// Opens the device and decodes the sounds on another thread; until then there is silence.
    void warmUp();

    /// `volume` runs from 0 to 1.
    Voice play(std::string_view name, float volume = 1, bool loop = false);
    void stop(Voice voice);
    void setPaused(Voice voice, bool paused);
    void setVolume(Voice voice, float volume);

    /// In seconds; 0 while there is no device to play it on.
    float length(std::string_view name);

    struct Played {
        std::string name;
        float volume;
    };

    /// Headless only: what would have been heard since the last call.
    std::vector<Played> takePlayed();

private:
    struct Opening;

    Mixer* mixer();

    std::map<std::string, std::string, std::less<>> files_;
    bool headless_;
    int voices_ = 0;
    std::vector<Played> played_;
    std::unique_ptr<Opening> opening_;
    std::unique_ptr<Mixer> mixer_;
};

SoundOut& soundOut();

} // namespace vialmix
