/*
 * Repeats a twinkle on its own node after a random delay, which keeps sparkles that are enabled
 * together out of step.
 */
#include "ballsort/effects/LsFullAct_New.h"

#include "engine/tween/Tweens.h"
#include "platform/Random.h"

namespace vialmix {
namespace {

constexpr Rect kArea{{-100, -250}, {100, 120}};
constexpr float kLongestStartDelay = 0.3f;
constexpr float kTurnTime = 0.01f;
constexpr int kCycles = 999'999;

} // namespace

void LsFullAct_New::onEnable() {
    // The node stays invisible through the start delay.
    node().setScale(0);
    startRoutine(twinkle());
}

Routine LsFullAct_New::twinkle() {
    Node& tran = node();
    co_await seconds(chance().real(0, kLongestStartDelay));
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        // Each cycle starts at scale 0, so the jump to a new place is not seen.
        tran.setLocalPosition(
            {chance().real(kArea.min.x, kArea.max.x), chance().real(kArea.min.y, kArea.max.y)});
        rotateTo(tran, chance().real(-180, 180), kTurnTime);
        const float time = chance().real(0.3f, 0.5f);
        const float size = chance().real(0.7f, 1.5f);
        scaleTo(tran, size, time).ease(Ease::Linear);
        // Waiting as long as the growth takes keeps the shrinking from starting early; a whole
        // cycle lasts 0.6 to 1 second.
        co_await seconds(time);
        scaleTo(tran, 0, time).ease(Ease::Linear);
        co_await seconds(time);
    }
}

} // namespace vialmix
