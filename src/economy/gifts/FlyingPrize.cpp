/*
 * Flies a hidden copy of a prize to its target and reports the arrival once.
 */
#include "economy/gifts/FlyingPrize.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace vialmix {

namespace {

constexpr float kArrivalScale = 0.2f;

} // namespace

FlyingPrize& FlyingPrize::build(Node& parent, std::string name, Vec2 rest, float restScale) {
    auto& prize = parent.add(std::move(name)).setActive(false).attach<FlyingPrize>();
    prize.rest_ = rest;
    prize.restScale_ = restScale;
    return prize;
}

void FlyingPrize::fly(Vec2 target, float seconds, Ease ease, Callback<> arrived) {
    // Completing the old flight delivers its callback, which has to happen before the next line
    // overwrites it.
    flight_.complete();
    arrived_ = std::move(arrived);
    node().setPosition(rest_).setScale(restScale_).setActive(true);
    flight_ = sequence()
                  .then(moveWorldTo(node(), target, seconds).ease(ease))
                  .with(scaleTo(node(), kArrivalScale, seconds).ease(ease))
                  .onComplete(this, [this] {
                      node().setActive(false);
                      deliver();
                  });
}

void FlyingPrize::deliver() {
    // The member is emptied before the call, so onDestroy finds nothing left to deliver after an
    // arrival, and a callback may start another flight without losing the new one's callback.
    std::exchange(arrived_, {})();
}

} // namespace vialmix
