/*
 * Wiggles the node every two seconds until the store says that the profile editor has been opened.
 * The flag is read before each wiggle, so one already under way still finishes.
 */
#include "challenges/battle/profile/PenAct.h"

#include "challenges/battle/profile/TxNameVieCtr.h"
#include "engine/tween/Tweens.h"
#include "platform/Preferences.h"

namespace vialmix {

namespace {

constexpr int kMostWiggles = 99'999;
constexpr float kWigglePause = 2;
constexpr float kAngle = 15;
/// Seconds from upright to `kAngle`.
constexpr float kBeat = 0.05f;

bool wasEditorOpened() {
    return plainStore().getInt(TxNameVieCtr::isOpenTxView) == 1;
}

} // namespace

void PenAct::onEnable() {
    // Straightens a pencil that was hidden in mid-wiggle.
    rotateTo(node(), 0, 0.01f);
    startRoutine(wiggleUntilNoticed());
}

Routine PenAct::wiggleUntilNoticed() {
    for (int i = 0; i < kMostWiggles && !wasEditorOpened(); ++i) {
        // The routine does not wait for the sequence, which takes 0.05 + 3 * 0.1 + 0.05 = 0.4
        // seconds of the 2. Three yoyo legs end at -15 degrees, and the last step turns the pencil
        // upright.
        sequence()
            .then(rotateTo(node(), kAngle, kBeat).ease(Ease::Linear))
            .then(rotateTo(node(), -kAngle, 2 * kBeat).ease(Ease::Linear).loops(3, Loop::Yoyo))
            .then(rotateTo(node(), 0, kBeat).ease(Ease::Linear));
        co_await seconds(kWigglePause);
    }
}

} // namespace vialmix
