#include "ui/motion/FingerMoveTool.h"

#include "engine/tween/Tweens.h"

namespace vialmix {

namespace {

constexpr Vec2 kRise{0, 60};

} // namespace

void FingerMoveTool::onEnable() {
    // Read on each enable, so the node may be moved while it is hidden.
    v3 = node().position();
    bob_ = moveTo(node(), v3 + kRise, time).ease(Ease::Linear).loops(kForever, Loop::Yoyo);
}

void FingerMoveTool::onDisable() {
    bob_.kill();
    // Otherwise the next bob would start from wherever this one was cut off.
    node().setPosition(v3);
}

} // namespace vialmix
