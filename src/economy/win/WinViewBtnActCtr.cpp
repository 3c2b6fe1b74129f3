/*
 * While enabled, a routine puts the picture back on `ori` and slides it to `end`, over and over.
 */
#include "economy/win/WinViewBtnActCtr.h"

#include "engine/tween/Tweens.h"

namespace vialmix {

namespace {

constexpr float kFirstWait = 1;
constexpr float kSlideTime = 0.8f;
constexpr float kCycleTime = 3;

} // namespace

void WinViewBtnActCtr::onDisable() {
    stopAllRoutines();
    t.kill();
}

Routine WinViewBtnActCtr::nudge() {
    img->setLocalPosition(ori->localPosition());
    co_await seconds(kFirstWait);
    while (true) {
        img->setLocalPosition(ori->localPosition());
        t = moveLocalTo(img, end->localPosition(), kSlideTime).ease(Ease::Linear);
        // Counts from the start of the slide: 0.8 seconds of motion, then 2.2 of rest.
        co_await seconds(kCycleTime);
    }
}

} // namespace vialmix
