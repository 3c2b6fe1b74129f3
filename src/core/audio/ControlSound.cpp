/*
 * Keeps the sound and vibration switches in the store and owns the shared effect sources. Changing
 * the sound switch and every update both end in `applyMute`, which mutes or unmutes all sources by
 * the answer of `isAudible`. `AudioManager` asks the same question before it plays an effect.
 */
#include "core/audio/ControlSound.h"

#include "core/state/DataManager.h"
#include "engine/scene/Node.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace vialmix {
namespace {

constexpr std::string_view kSoundKey = "sound";
constexpr std::string_view kVibrationKey = "tip";
constexpr int kCoinSourceCount = 14;
constexpr int kVibrationMilliseconds = 100;
constexpr float kClickVolume = 0.5f;

void restart(AudioSource& source) {
    // `Play` overwrites the stored voice, so without the stop an earlier sound would run on with
    // nothing left to control it.
    source.Stop();
    source.Play();
}

} // namespace

void ControlSound::onWake() {
    if (instance) {
        node().destroy();
    } else {
        instance = this;
    }
    // The sources must exist before `storeSound` applies the mute, or a saved "off" would not
    // reach them until the next update.
    addSources();
    storeSound(secretStore().getBool(kSoundKey, true));
    tip = secretStore().getBool(kVibrationKey, true);
}

void ControlSound::addSources() {
    const auto add = [this](const char* clip) {
        // Each source is listed here as well as in its own member, because `applyMute` walks only
        // this list.
        return sources_.emplace_back(addAudioSource(node(), clip));
    };
    _sound = add("sfx_button_click_1");
    _sound->setVolume(kClickVolume);
    for (int count = 0; count < kCoinSourceCount; ++count) {
        soundCoinGets.push_back(add("coin_get"));
    }
    soundWin = add("win");
    soundBattleWin = add("battle_win");
    soundBattleLose = add("battle_lose");
    soundBallClick = add("sfx_button_click_1");
    soundSpin = add("spin");
    soundLmUp = add("ball_up");
    soundLmDown = add("ball_down");
    soundLmFull = add("bottle_full");
}

void ControlSound::storeSound(bool on) {
    secretStore().setBool(kSoundKey, on);
    sound = on;
    applyMute();
}

void ControlSound::storeTip(bool on) {
    secretStore().setBool(kVibrationKey, on);
    tip = on;
}

bool ControlSound::isAudible() const {
    const DataManager* records = DataManager::Instance();
    return sound && (!records || records->SettingsData.Sound);
}

void ControlSound::applyMute() {
    const bool mute = !isAudible();
    for (const Handle<AudioSource>& source : sources_) {
        if (source) {
            // `setMute` ignores an unchanged value, so calling this on every update does not send
            // the volume again.
            source->setMute(mute);
        }
    }
}

void ControlSound::Tip() const {
    if (tip) {
        device().vibrate(kVibrationMilliseconds);
    }
}

void ControlSound::PlaySoundLmUp() const {
    restart(*soundLmUp);
}

void ControlSound::PlaySoundLmDown() const {
    restart(*soundLmDown);
}

void ControlSound::PlaySoundLmFull() const {
    restart(*soundLmFull);
}

void ControlSound::PlaySoundWin() const {
    soundWin->Play();
}

void ControlSound::PlayCoinGet() {
    startRoutine(playCoins());
}

Routine ControlSound::playCoins() {
    // The 14 sources start one after another, 1/14 of a second apart, which fills the second. Each
    // clink has its own source, so it does not cut off the one before.
    for (const Handle<AudioSource>& source : soundCoinGets) {
        source->Play();
        co_await realSeconds(1.0f / kCoinSourceCount);
    }
}

} // namespace vialmix
