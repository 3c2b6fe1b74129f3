/*
 * Plays each effect on a source made for that one sound: `PlaySE` adds it, starts it and leaves a
 * routine behind to remove it. The bulk methods search the whole scene tree instead of keeping a
 * register, so they also reach sources that were created elsewhere.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/audio/AudioSource.h"
#include "core/audio/ControlSound.h"
#include "core/state/DataManager.h"
#include "engine/scene/Engine.h"
#include "platform/Log.h"

namespace vialmix {
namespace {

constexpr float kQuietVolume = 0.5f;
/// Seconds that a source outlives its clip.
constexpr float kSourceLinger = 1;

// The sources are gathered into a list first, so callers can destroy nodes while they walk it.
std::vector<AudioSource*> allSources() {
    return engine().root().getAllInChildren<AudioSource>();
}

void removeSource(AudioSource& source) {
    source.Stop();
    source.node().destroy();
}

} // namespace

void AudioManager::onWake() {
    MonoSingleton::onWake();
    for (const std::string& clip : audioClips) {
        const auto name = std::ranges::find(kAudioClipNames, clip);
        const auto value = static_cast<AudioClipEnum>(name - kAudioClipNames.begin());
        // For an unknown name `value` is one past the last clip, but the first test then stops the
        // entry from being stored. The first bad entry ends the registration, so the ones after it
        // stay out.
        if (name == kAudioClipNames.end() || !ClipsDic.emplace(value, clip).second) {
            reportFault("the audio clip " + clip + " is unknown or listed twice");
            return;
        }
    }
}

void AudioManager::PlaySE(AudioClipEnum eAC, bool) {
    const auto clip = ClipsDic.find(eAC);
    if (!ControlSound::instance || !DataManager::Instance() ||
        !ControlSound::instance->isAudible() || clip == ClipsDic.end()) {
        return;
    }
    AudioSource& source = addAudioSource(node(), clip->second);
    source.setVolume(SEVolumeHandler(eAC));
    source.Play();
    const Callback<> remove(&source, [&source] { removeSource(source); });
    startRoutine(AudioPlayFinished(soundOut().length(source.clip), remove));
}

float AudioManager::SEVolumeHandler(AudioClipEnum eAC) {
    // This relies on the order of the enum: the click, the completed pipe and the three pours play
    // at half volume, and everything from the victory sound on at full. A value inserted before
    // `sfx_pour_3` becomes quiet as well.
    return eAC <= AudioClipEnum::sfx_pour_3 ? kQuietVolume : 1;
}

Routine AudioManager::AudioPlayFinished(float time, std::function<void()> callback) {
    // A clip of 2 seconds loses its source after 3.
    co_await realSeconds(time + kSourceLinger);
    callback();
}

void AudioManager::forEachKeptSource(const std::function<void(AudioSource&)>& action) {
    pauseAudios.clear();
    for (AudioSource* source : allSources()) {
        pauseAudios.emplace_back(source);
        action(*source);
    }
}

void AudioManager::PauseAllAudio() {
    forEachKeptSource(&AudioSource::Pause);
}

void AudioManager::UnPauseAllAudio() {
    forEachKeptSource(&AudioSource::UnPause);
}

void AudioManager::MuteAllAudio() {
    forEachKeptSource([](AudioSource& source) { source.setVolume(0); });
}

void AudioManager::UnMuteAllAudio() {
    forEachKeptSource([](AudioSource& source) { source.setVolume(1); });
}

void AudioManager::StopAllAudioWithoutBGM() {
    for (AudioSource* source : allSources()) {
        // Looping is the only thing that marks a source as background music here.
        if (!source->loop) {
            removeSource(*source);
        }
    }
}

void AudioManager::StopAllAudio() {
    for (AudioSource* source : allSources()) {
        removeSource(*source);
    }
}

} // namespace vialmix
