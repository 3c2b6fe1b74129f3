/*
 * Gives a star a random size and a faint, random opacity when it is enabled; Fly() then sends it
 * along one fixed direction and destroys it at the end.
 */
#include "economy/decor/ActBg_1_Star.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "platform/Random.h"

namespace vialmix {

namespace {

/// 2000 units to the left, 30 degrees below the horizontal.
constexpr Vec2 kFlight{-1732, -1000};

} // namespace

void ActBg_1_Star::onEnable() {
    node().setScale(chance().real(0.4f, 1));
    img->setColor(kWhite.withAlpha(chance().real(0.15f, 0.35f)));
}

void ActBg_1_Star::onDisable() {
    node().destroy();
}

void ActBg_1_Star::Fly() {
    // The distance is fixed, so the random time varies the speed, from about 570 to 800 units a
    // second.
    moveBy(node(), kFlight, chance().real(2.5f, 3.5f)).ease(Ease::Linear).onComplete(this, [this] {
        node().destroy();
    });
}

} // namespace vialmix
