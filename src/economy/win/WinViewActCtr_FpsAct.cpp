/*
 * Rebuilds the list of frame sprites at each enable, then loops through it in a routine.
 */
#include "economy/win/WinViewActCtr_FpsAct.h"

#include <fmt/core.h>

#include "engine/widgets/Image.h"

namespace vialmix {

void WinViewActCtr_FpsAct::onEnable() {
    sprites.clear();
    for (int frame = 0; frame < count; ++frame) {
        sprites.emplace_back(fmt::format("{}/{}{:02}", fileName, itemName, frame));
    }
    CelebrationLights::onEnable();
    startRoutine(playFrames());
}

Routine WinViewActCtr_FpsAct::playFrames() {
    // An empty list ends the routine; looping on it would never reach `co_await`.
    while (!sprites.empty()) {
        for (const Sprite& frame : sprites) {
            img->setSprite(frame);
            co_await seconds(time_person / static_cast<float>(count));
        }
    }
}

} // namespace vialmix
