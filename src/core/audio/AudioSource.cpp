/*
 * Drives one voice of the sound output. The wanted volume is stored apart from the one sent out,
 * so that unmuting can bring it back.
 */
#include "core/audio/AudioSource.h"

#include "engine/scene/Node.h"

namespace vialmix {

void AudioSource::Play() {
    if (!mute_) {
        voice_ = soundOut().play(clip, volume_, loop);
    }
}

void AudioSource::Stop() {
    if (voice_ != Voice::None) {
        // The voice is forgotten as it is handed over, so a second `Stop`, such as the one in
        // `onDisable`, does nothing.
        soundOut().stop(std::exchange(voice_, Voice::None));
    }
}

void AudioSource::Pause() {
    soundOut().setPaused(voice_, true);
}

void AudioSource::UnPause() {
    soundOut().setPaused(voice_, false);
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    soundOut().setVolume(voice_, mute_ ? 0 : volume_);
}

void AudioSource::setMute(bool mute) {
    if (mute != mute_) {
        mute_ = mute;
        setVolume(volume_);
    }
}

AudioSource& addAudioSource(Node& parent, const std::string& clip) {
    return parent.add(clip).attach<AudioSource>(clip);
}

} // namespace vialmix
