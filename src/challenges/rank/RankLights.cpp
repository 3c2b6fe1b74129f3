/*
 * Runs the sparks around the player's row and the podium. RankLightActCtr switches the sources on
 * by the current rank, an enabled source spawns sparks one after another, and each spark runs its
 * own flight until it destroys itself.
 */
#include "challenges/rank/RankLights.h"

#include "challenges/rank/RankViewCtr.h"
#include "engine/widgets/WidgetTweens.h"
#include "platform/Random.h"

namespace vialmix {
namespace {

constexpr int kMostSparks = 99'999;
constexpr float kFastFlyTime = 4;
constexpr float kSlowFlyTime = 6;
constexpr float kRiseHeight = 220;
/// Sparks keep to the sides of their source, between these distances.
constexpr int kNearSide = 50;
constexpr int kFarSide = 100;

int drawSideOffset() {
    return chance().real(0, 1) < 0.5f ? chance().range(-kFarSide, -kNearSide)
                                      : chance().range(kNearSide, kFarSide);
}

} // namespace

void RankLightActCtr::onUpdate(float) {
    const int rank = *RankViewCtr::rank;
    for (Node* source : slow) {
        source->setActive(rank > RankViewCtr::kPodiumPlaces);
    }
    // The counter runs along with the array: at rank 2 the second source is on and the others are
    // off.
    for (int place = 1; Node * source : fast) {
        source->setActive(rank == place++);
    }
}

Routine RankLightActParent::spawnSparks() {
    for (int count = 0; count < kMostSparks; ++count) {
        const float pause = isFast ? chance().real(0.1f, 1) : chance().real(0.3f, 2);
        co_await seconds(pause);
        node().spawn("spark", item);
    }
}

void RankLightActItem::onEnable() {
    flyTime = isFast ? kFastFlyTime : kSlowFlyTime;
    startRoutine(fly());
}

Routine RankLightActItem::fly() {
    img->setColor(kWhite);
    node().setScale(chance().real(0.6f, 1));
    node().setPosition({drawSideOffset(), 0});
    co_await seconds(chance().real(0.3f, 5));

    // The last third of the flight is the fade, while the rise goes on: a slow spark climbs for 4
    // of its 6 seconds without fading, to about 147 of 220, then fades for 2.
    const float fadeTime = flyTime / 3;
    moveYTo(node(), kRiseHeight, flyTime).ease(Ease::Linear);
    co_await seconds(flyTime - fadeTime);
    fadeTo(img, 0, fadeTime);
    co_await seconds(fadeTime);
    node().destroy();
}

} // namespace vialmix
