#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/audio/AudioClipEnum.h"
#include "core/state/MonoSingleton.h"

namespace vialmix {

class AudioSource;

/// The water scene's effect player. Every effect has a source of its own, so they overlap freely.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    /// The clips to register when it wakes.
    std::vector<std::string> audioClips{kAudioClipNames.begin(), kAudioClipNames.end()};
    std::map<AudioClipEnum, std::string> ClipsDic;
    /// The sources that the last pause, resume, mute or unmute found.
    std::vector<Handle<AudioSource>> pauseAudios;

    /// Silent unless the sound switches of `ControlSound` and of `SettingsData` are both on.
    void PlaySE(AudioClipEnum eAC, bool except = false);
    static float SEVolumeHandler(AudioClipEnum eAC);
    /// Calls back a second after `time` seconds.
    static Routine AudioPlayFinished(float time, std::function<void()> callback);

    // These act on every source of the scene.

    void PauseAllAudio();
    void UnPauseAllAudio();
    void MuteAllAudio();
    void UnMuteAllAudio();
    void StopAllAudioWithoutBGM();
    void StopAllAudio();

private:
    void onWake() override;
    void forEachKeptSource(const std::function<void(AudioSource&)>& action);
};

} // namespace vialmix
