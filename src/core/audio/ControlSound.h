#pragma once

#include <vector>

#include "core/audio/AudioSource.h"

namespace vialmix {

/// The player's sound and vibration switches, and the sources of the effects that both game scenes
/// share. Each scene has one.
class ControlSound : public Behaviour {
public:
    static inline Handle<ControlSound> instance;

    /// The sound switch.
    bool sound = true;
    /// The vibration switch.
    bool tip = true;

    // The sources exist from the wake-up on. Playing one is enough: they are muted as a whole.

    /// The click of a button in a scene without an `AudioManager`.
    Handle<AudioSource> _sound;
    std::vector<Handle<AudioSource>> soundCoinGets;
    Handle<AudioSource> soundWin;
    Handle<AudioSource> soundBattleWin;
    Handle<AudioSource> soundBattleLose;
    Handle<AudioSource> soundBallClick;
    Handle<AudioSource> soundSpin;
    Handle<AudioSource> soundLmUp;
    Handle<AudioSource> soundLmDown;
    Handle<AudioSource> soundLmFull;

    void OnSound() { storeSound(true); }
    void OffSound() { storeSound(false); }
    void OnTip() { storeTip(true); }
    void OffTip() { storeTip(false); }
    /// Whether `sound` is on and, in the water scene, the settings form's switch too.
    bool isAudible() const;

    /// Vibrates, if the player wants that.
    void Tip() const;
    void PlaySoundLmUp() const;
    void PlaySoundLmDown() const;
    void PlaySoundLmFull() const;
    void PlaySoundWin() const;
    /// A second of clinking coins.
    void PlayCoinGet();
    void PlaySound() {}

private:
    void onWake() override;
    /// The settings form writes its switch into a plain record, which tells nobody.
    void onUpdate(float) override { applyMute(); }

    void addSources();
    void storeSound(bool on);
    void storeTip(bool on);
    void applyMute();
    Routine playCoins();

    std::vector<Handle<AudioSource>> sources_;
};

} // namespace vialmix
