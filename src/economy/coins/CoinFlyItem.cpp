/*
 * Shows the image at its start point, flies it to the stop and on to the end, then puts it back at
 * the start, fully transparent, until it is enabled again.
 */
#include "economy/coins/CoinFlyItem.h"

#include <glm/geometric.hpp>

#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"

namespace vialmix {

namespace {

constexpr float kStopTime = 0.2f;

} // namespace

void CoinFlyItem::onEnable() {
    rest(1);
    const Vec2 stop = endP_1->worldPosition();
    const Vec2 end = endP_2->worldPosition();
    const float straightWay = glm::distance(oriP->worldPosition(), end);
    // Gives the second leg the speed of the straight way: 300 of 600 units at a time_ori of 2 take
    // 1 second. The check avoids a division by zero when start and end coincide.
    const float secondLeg = straightWay > 0 ? time_ori * glm::distance(stop, end) / straightWay : 0;
    flight_ = sequence()
                  .then(moveWorldTo(node(), stop, time_first).ease(Ease::Linear))
                  .wait(kStopTime)
                  .then(moveWorldTo(node(), end, secondLeg).ease(Ease::Linear))
                  .onComplete(this, [this] { rest(0); });
}

void CoinFlyItem::rest(float alpha) {
    node().setWorldPosition(oriP->worldPosition());
    node().get<Image>()->setColor(kWhite.withAlpha(alpha));
}

} // namespace vialmix
