/*
 * Chains the optional growth and fade into one sequence, built anew on each enable and killed on
 * disable.
 */
#include "ui/motion/FadingSelf.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {

namespace {

constexpr float kGrowTime = 0.5f;

} // namespace

void FadingSelf::onEnable() {
    // Kept from the first time only, since an interrupted growth may leave a smaller scale behind.
    restScale_ = restScale_.value_or(node().scale());
    if (!i) {
        i = node().get<Image>();
    }
    if (!isNeedBig && !isNeedFading) {
        return;
    }
    // Undoes the transparency that an earlier fade left.
    i->setColor(kWhite);
    steps_ = sequence();
    if (isNeedBig) {
        steps_.then(scaleTo(i->node().setScale(0), *restScale_, kGrowTime));
    }
    if (isNeedFading) {
        steps_.then(fadeTo(i, 0, fadingTime)).call(this, [this] { node().setActive(false); });
    }
}

} // namespace vialmix
