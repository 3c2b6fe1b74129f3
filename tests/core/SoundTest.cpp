/*
 * Checks which sounds and vibrations reach the device and which switches hold them back.
 * AudioManager plays the clips of the list and ControlSound the sounds of the scene; what was
 * played is taken from soundOut, which empties its record each time. The switches of ControlSound
 * are stored and hold after a relaunch.
 */
#include <gtest/gtest.h>

#include "core/audio/AudioManager.h"
#include "core/audio/ControlSound.h"
#include "core/state/DataManager.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "support/ServiceScenes.h"

namespace vialmix {
namespace {

TEST(Sound, EffectsOverlapAtTheirVolumesAndLeaveNoSource) {
    ServiceScenes game;
    game.enterWaterScene();
    // Counted after the scene is in place and before the first sound, so that any source left
    // behind shows as a difference.
    const int nodes = engine().nodeCount();
    for (int clip = 0; clip < std::ssize(kAudioClipNames); ++clip) {
        // No frame runs between the clips, so they all start together and must not cut each other
        // off.
        AudioManager::Instance()->PlaySE(static_cast<AudioClipEnum>(clip));
    }
    const auto played = soundOut().takePlayed();
    ASSERT_EQ(played.size(), kAudioClipNames.size());
    EXPECT_EQ(played[4].name, "sfx_pour_3");
    EXPECT_EQ(played[4].volume, 0.5f);
    EXPECT_EQ(played[5].volume, 1);

    game.run(5);
    EXPECT_EQ(engine().nodeCount(), nodes);
    EXPECT_EQ(faultCount(), 0);
}

TEST(Sound, EitherSwitchSilencesTheWholeWaterScene) {
    ServiceScenes game;
    game.enterWaterScene();
    ControlSound& holder = *ControlSound::instance;
    const auto soundsHeard = [&] {
        // Runs a frame first, so that a switch changed just before has taken effect.
        game.run();
        AudioManager::Instance()->PlaySE(AudioClipEnum::sfx_pour_1);
        holder.soundSpin->Play();
        holder.PlayCoinGet();
        game.run(1.5);
        return soundOut().takePlayed().size();
    };
    // Three calls give 16 sounds, because some play more than one; the 1.5 seconds leave room for
    // the later ones.
    EXPECT_EQ(soundsHeard(), 16u);
    holder.OffSound();
    EXPECT_EQ(soundsHeard(), 0u);
    holder.OnSound();
    // The setting alone is enough to silence the scene, although ControlSound has been switched on
    // again.
    dataManager().SettingsData.Sound = false;
    EXPECT_EQ(soundsHeard(), 0u);

    game.enterBallScene();
    // Taken anew from the instance, because the earlier reference belongs to the scene that was
    // left. The sound is heard although the setting is still off, so that setting doesn't rule the
    // ball scene.
    ControlSound::instance->PlaySoundLmUp();
    EXPECT_EQ(soundOut().takePlayed().size(), 1u);
}

TEST(Sound, TheSwitchesSurviveARelaunch) {
    ServiceScenes game;
    ControlSound::instance->Tip();
    EXPECT_EQ(device().record().vibrations, 1);
    ControlSound::instance->OffSound();
    ControlSound::instance->OffTip();

    game.relaunch();
    ControlSound::instance->Tip();
    ControlSound::instance->PlaySoundWin();
    // The record starts afresh with the relaunch, so the vibration from before it is not counted.
    EXPECT_EQ(device().record().vibrations, 0);
    EXPECT_TRUE(soundOut().takePlayed().empty());
}

} // namespace
} // namespace vialmix
