#include "economy/rewards/GiftCtrl.h"

#include "engine/tween/Tweens.h"

namespace vialmix {

namespace {

/// The bow stays grey until the gift is full, so that nearly full never looks full.
constexpr float kShareBelowBow = 0.8f;

} // namespace

Tween GiftCtrl::ChangePercent(float from, float to, float duration) {
    ColoredGift->setSize({ColoredGift->size().x, _GiftHeight * from * kShareBelowBow});
    return heightTo(ColoredGift, _GiftHeight * to * (to >= 1 ? 1 : kShareBelowBow), duration);
}

} // namespace vialmix
