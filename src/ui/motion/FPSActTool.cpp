/*
 * Runs a routine that swaps sprites on a timer and then hides or destroys the node as the flags
 * ask.
 */
#include "ui/motion/FPSActTool.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace vialmix {

void FPSActTool::onEnable() {
    if (!image) {
        image = node().get<Image>();
    }
    startRoutine(play());
}

Routine FPSActTool::play() {
    // With no sprites the loop is skipped and the end actions follow at once.
    for (int pass = 0; pass < loopTime && !sprites.empty(); ++pass) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            image->setSprite(sprites[i]);
            co_await seconds(time);
        }
    }
    if (isNeedSetActiveFalse) {
        node().setActive(false);
    }
    if (isNeedDestroy) {
        node().destroy();
    }
}

} // namespace vialmix
