/*
 * Puts four clouds back at their start points on enabling and starts two routines; drift() moves a
 * pair of clouds to and fro without end.
 */
#include "economy/decor/ActBg_1_Yun.h"

#include "engine/tween/Tweens.h"

namespace vialmix {

namespace {

/// Seconds at each end of the path.
constexpr float kRest = 2;

} // namespace

void ActBg_1_Yun::onEnable() {
    for (const Cloud& cloud : {y1, y2, y3, y4}) {
        // A tween left from an earlier showing would go on moving the cloud after the reset.
        killTweens(*cloud.node);
        cloud.node->setPosition(cloud.ori);
    }
    startRoutine(Act());
    startRoutine(Act2());
}

Routine ActBg_1_Yun::drift(Cloud first, Cloud second, float legTime) {
    for (bool outward = true;; outward = !outward) {
        moveTo(first.node, outward ? first.end : first.ori, legTime).ease(Ease::Linear);
        moveTo(second.node, outward ? second.end : second.ori, legTime).ease(Ease::Linear);
        // Waits for the leg to end as well as for the rest, so that two legs never pull on one
        // cloud.
        co_await seconds(legTime + kRest);
    }
}

} // namespace vialmix
