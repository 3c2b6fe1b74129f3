#include "ui/motion/GUITanChuActTool.h"

#include "engine/tween/Tweens.h"

namespace vialmix {

Tween popIn(Node& node, const PopInShape& shape) {
    // Set at once, so the node does not show at full size before the first leg.
    node.setScale(0);
    // The default legs take 0.35 seconds together.
    return sequence()
        .then(scaleTo(node, shape.maxScale, shape.time1).ease(Ease::Linear))
        .then(scaleTo(node, shape.minScale, shape.time2).ease(Ease::Linear))
        .then(scaleTo(node, 1.0f, shape.time3).ease(Ease::Linear));
}

} // namespace vialmix
