/*
 * Checks whether an undo or an extra bottle is possible at all before asking for payment, so a
 * useless tap costs nothing.
 */
#include "ballsort/shared/BottleBoosters.h"

#include "ballsort/shared/BottleHud.h"
#include "ballsort/shared/BottlePlaces.h"
#include "ballsort/shared/UndoHistory.h"
#include "engine/scene/Node.h"
#include "ui/game/BoosterPayment.h"

namespace vialmix::bottleBoosters {

bool payForUndo(const UndoHistory& history, bool isTest, AdFallback fallback) {
    if (history.empty()) {
        return false;
    }
    // A test undo is free and is not reported as a use.
    if (isTest) {
        return true;
    }
    if (!payFor(BoostType::undo, fallback)) {
        return false;
    }
    reportUse(BoostType::undo);
    return true;
}

// The spent marker doubles as the record that the bottle has come; the use is reported separately,
// by extraBottleAdded.
bool payForExtraBottle(const BottleHud& hud, AdFallback fallback) {
    return !hud.unableAddBottle->active() && payFor(BoostType::add, fallback);
}

bool showAnotherPlace(BottlePlaces& places) {
    if (!places.hasRoom()) {
        return false;
    }
    places.showAnother();
    return true;
}

void extraBottleAdded(const BottleHud& hud) {
    hud.offerExtraBottle(false);
    reportUse(BoostType::add);
}

} // namespace vialmix::bottleBoosters
