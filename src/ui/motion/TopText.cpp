#include "ui/motion/TopText.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Text.h"

namespace vialmix {

namespace {

constexpr Vec2 kEntry{600, 0};
constexpr Vec2 kExit{-600, 0};
constexpr float kScrollTime = 5;

} // namespace

void TopText::onEnable() {
    // Covers 1200 units in 5 seconds, at an even 240 a second. Hiding the node at the end also
    // runs `onDisable`.
    scroll_ = moveLocalTo(txt->node().setLocalPosition(kEntry), kExit, kScrollTime)
                  .ease(Ease::Linear)
                  .onComplete(this, [this] { node().setActive(false); });
}

void TopText::onDisable() {
    scroll_.kill();
    // Leaves the text at the exit even when the scroll was cut short.
    txt->node().setLocalPosition(kExit);
}

} // namespace vialmix
