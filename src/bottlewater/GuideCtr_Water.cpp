#include "bottlewater/GuideCtr_Water.h"

#include "bottlewater/GameManager_Water.h"
#include "core/state/ContrastTestCtr.h"

namespace vialmix {

void GuideCtr_Water::onEnable() {
    instance = this;
    GuideCtr::onEnable();
    if (ContrastTestCtr::V33IsWaterAll() || ContrastTestCtr::V33IsWaterBtn()) {
        Show();
    }
}

void GuideCtr_Water::CheckGuide() {
    // The guides go by the ball game's level, which the other track never raises.
    if (!ContrastTestCtr::V33IsWaterBtn()) {
        GuideCtr::CheckGuide();
    }
}

bool GuideCtr_Water::canBeMarked(int container) const {
    return !GameManager_Water::instance->board.shownBottles().at(container)->isPouring();
}

} // namespace vialmix
