#include "economy/win/WinViewActCtr.h"

#include "engine/tween/Tweens.h"

namespace vialmix {

namespace {

/// Of the left hand, in degrees; the right hand mirrors it.
constexpr float kInwardTurn = -15;
constexpr float kOutwardTurn = 10;

} // namespace

void WinViewActCtr::onEnable() {
    startRoutine(wave());
    CelebrationLights::onEnable();
}

Routine WinViewActCtr::wave() const {
    hand_l->setRotation(0);
    hand_r->setRotation(0);
    for (bool inward = true;; inward = !inward) {
        const float turn = inward ? kInwardTurn : kOutwardTurn;
        rotateTo(hand_l, turn, time_hand).ease(Ease::Linear);
        rotateTo(hand_r, -turn, time_hand).ease(Ease::Linear);
        co_await seconds(time_hand);
    }
}

} // namespace vialmix
