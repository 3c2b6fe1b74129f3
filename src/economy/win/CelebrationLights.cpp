/*
 * Pulses four lights in step between two scales until the node is hidden, which ends the routine
 * and all tweens below it.
 */
#include "economy/win/CelebrationLights.h"

#include <array>

#include "engine/tween/Tweens.h"

namespace vialmix {

void CelebrationLights::onDisable() {
    stopAllRoutines();
    node().visit(killTweens);
}

Routine CelebrationLights::pulse() {
    const std::array lights{l1, l2, r1, r2};
    for (Node* light : lights) {
        light->setScale(1);
    }
    // Has no end of its own; `onDisable` stops it.
    for (bool large = true;; large = !large) {
        for (Node* light : lights) {
            scaleTo(light, large ? max : min, time_lb).ease(Ease::Linear);
        }
        co_await seconds(time_lb);
    }
}

} // namespace vialmix
