#include "ui/motion/GUIBigSmallChange.h"

#include "engine/tween/Tweens.h"

namespace vialmix {

void GUIBigSmallChange::onEnable() {
    t = sequence();
    // Starts at the scale where each pulse ends, so the loop repeats without a jump.
    node().setScale(isTanHao ? 1 : size2);
    if (isTanHao) {
        // Four legs of 0.2 seconds, then four of 1.25.
        if (!isCtDp) {
            addDoublePulse(1.2f, 1, 0.2f);
        }
        addDoublePulse(1.1f, 1, 1.25f);
    } else {
        // Four legs make up the interval: 2 seconds give 0.5 each.
        addDoublePulse(size1, size2, interval / 4);
    }
    t.loops(kForever);
}

void GUIBigSmallChange::addDoublePulse(float out, float back, float legTime) {
    for (const float scale : {out, back, out, back}) {
        t.then(scaleTo(node(), scale, legTime));
    }
}

} // namespace vialmix
