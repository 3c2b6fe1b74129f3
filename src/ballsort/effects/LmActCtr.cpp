/*
 * Steps two pictures through their frames together, and on every update puts the lower one at the
 * upper one's world position.
 */
#include "ballsort/effects/LmActCtr.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace vialmix {

void LmActCtr::onUpdate(float) {
    img_bottom->node().setWorldPosition(img_top->node().worldPosition());
}

Routine LmActCtr::cycle() {
    constexpr int kSteps = 9'999'999;
    constexpr int kFrameCount = skinPictures::kMotionFrameCount;
    for (int i = 0; i < kSteps; ++i) {
        // Counting down, i = 0 gives the last frame and i = kFrameCount - 1 gives frame 0.
        const int frame = upMove ? i % kFrameCount : kFrameCount - 1 - i % kFrameCount;
        img_bottom->setSprite(sprites_bottom[frame]);
        img_top->setSprite(sprites_top[frame]);
        co_await seconds(fps_time);
    }
}

} // namespace vialmix
