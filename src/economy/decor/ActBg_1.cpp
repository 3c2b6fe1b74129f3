/*
 * While enabled, spawns a star every 0.2 to 0.4 seconds in an endless routine, and plays fireworks
 * on request by showing prepared nodes shortly after one another.
 */
#include "economy/decor/ActBg_1.h"

#include "economy/decor/ActBg_1_Star.h"
#include "platform/Random.h"

namespace vialmix {

void ActBg_1::onEnable() {
    instance = this;
    startRoutine(ActStar());
}

Routine ActBg_1::ActStar() const {
    for (;;) {
        const Vec2 start(chance().range(-300, 1600), starOriY);
        // The position comes before Fly(), which moves the star relative to where it stands.
        starParent->spawn("star", star).setPosition(start).get<ActBg_1_Star>()->Fly();
        co_await seconds(chance().real(0.2f, 0.4f));
    }
}

void ActBg_1::BoomAct() {
    // The count starts at 0, so the first call plays the burst of three and the second the burst
    // of two.
    startRoutine(count++ % 2 == 1 ? BoomAct1() : BoomAct2());
}

Routine ActBg_1::BoomAct1() {
    booms[0]->setActive(true);
    co_await seconds(0.3f);
    booms[1]->setActive(true);
}

Routine ActBg_1::BoomAct2() {
    booms[2]->setActive(true);
    co_await seconds(0.3f);
    booms[3]->setActive(true);
    co_await seconds(0.2f);
    booms[4]->setActive(true);
}

} // namespace vialmix
