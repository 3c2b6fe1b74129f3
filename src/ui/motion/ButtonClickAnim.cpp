#include "ui/motion/ButtonClickAnim.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"

namespace vialmix {

void ButtonClickAnim::onWake() {
    if (auto* button = node().get<Button>()) {
        button->pressed.connect(this, &ButtonClickAnim::OnPointerDown);
        button->released.connect(this, &ButtonClickAnim::OnPointerUp);
    }
}

void ButtonClickAnim::onDisable() {
    // A button that is hidden under the finger must not come back squashed.
    if (std::exchange(touched_, false)) {
        sequence_.kill();
        node().setScale(1);
    }
}

void ButtonClickAnim::wobble(float rest, float firstSwing) {
    touched_ = true;
    sequence_.kill();
    const Sequence steps = sequence().then(scaleTo(node(), rest, ShrinkTime));
    for (const float swing : {firstSwing, firstSwing / 2}) {
        steps.then(scaleTo(node(), rest + swing, ShakeTime))
            .then(scaleTo(node(), rest - swing, 2 * ShakeTime))
            .then(scaleTo(node(), rest, ShakeTime));
    }
    // Pause buttons answer while the game stands still.
    sequence_ = steps.unscaled();
}

} // namespace vialmix
