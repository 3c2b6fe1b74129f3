/*
 * Supplies the bottle rules behind a tap: which bottle can be lifted, how it is lifted or put
 * back, and whether a second one takes its water. movableUnits() decides both the pour and the
 * marks, so a mark shows where TryMoveBall() would pour.
 */
#include "bottlewater/play/WaterTaps.h"

#include "bottlewater/GameManager_Water.h"
#include "bottlewater/play/WaterPours.h"
#include "engine/scene/Node.h"

namespace vialmix {

Bottle_Water& WaterTaps::bottle(int place) const {
    return *game_.board.bottles.at(place);
}

bool WaterTaps::canLift(int index) const {
    return !bottle(index).balls.IsEmpty() && bottle(index).canSelect();
}

void WaterTaps::lift(bool /*afterRefusal*/) {
    bottle(*selectBottle).Select();
    HintCheck();
}

void WaterTaps::putBack() {
    Bottle_Water::DownBall.emit();
}

bool WaterTaps::TryMoveBall(int targetBottle) {
    const int count = movableUnits(bottle(*selectBottle).tube(), bottle(targetBottle).tube());
    if (count == 0) {
        return false;
    }
    // The count was taken before the pour starts, because play() changes both stacks.
    const MoveSave move{count, {}, *selectBottle, targetBottle};
    game_.pours->start(move, false);
    game_.history.record(move);
    return true;
}

void WaterTaps::HintCheck() const {
    if (!selectBottle || !openHint()) {
        return;
    }
    const Tube lifted = bottle(*selectBottle).tube();
    for (const Bottle_Water* other : game_.board.shownBottles()) {
        // A bottle that fails a test is switched off, which clears marks left by an earlier
        // selection.
        other->highLightObj->setActive(other->index != selectBottle && !other->isPouring() &&
                                       movableUnits(lifted, other->tube()) > 0);
    }
}

void WaterTaps::HideAllHint() {
    for (const Bottle_Water* any : game_.board.bottles) {
        any->highLightObj->setActive(false);
    }
}

} // namespace vialmix
