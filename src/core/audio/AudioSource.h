#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "platform/SoundOut.h"

namespace vialmix {

/// Plays one clip of Assets/Sounds. Its sound stops when its node is hidden or destroyed.
class AudioSource : public Behaviour {
public:
    explicit AudioSource(std::string clipName) : clip(std::move(clipName)) {}

    std::string clip;
    bool loop = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();

    /// From 0 to 1.
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    /// A muted source starts no sound.
    void setMute(bool mute);

private:
    void onDisable() override { Stop(); }

    float volume_ = 1;
    bool mute_ = false;
    Voice voice_ = Voice::None;
};

/// A source on a new child of `parent`, which is named after the clip.
AudioSource& addAudioSource(Node& parent, const std::string& clip);

} // namespace vialmix
