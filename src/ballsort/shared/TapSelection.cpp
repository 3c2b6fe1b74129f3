/*
 * Turns taps on bottles into a selection and leaves the rules to the game through canLift, lift,
 * putBack and TryMoveBall.
 */
#include "ballsort/shared/TapSelection.h"

#include "ballsort/shared/BottlePlaces.h"
#include "challenges/tutorial/GuideCtr.h"
#include "core/state/ContrastTestCtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "platform/Preferences.h"

namespace vialmix {

void TapSelection::listenTo(const BottlePlaces& places) {
    for (int place = 0; place < kMaxTubes; ++place) {
        places.node(place).get<Button>()->clicked.connect(this,
                                                          [this, place] { ClickBottle(place); });
    }
}

// A tap on the lifted bottle puts it back. A tap on another tries the move and, if that is
// refused, lifts the tapped bottle instead. afterRefusal is read before deselect clears the
// selection, and selectBottle is set before lift, which may read it.
void TapSelection::ClickBottle(int index) {
    if (selectBottle == index || (selectBottle && TryMoveBall(index))) {
        deselect();
    } else if (canLift(index)) {
        const bool afterRefusal = selectBottle.has_value();
        deselect();
        selectBottle = index;
        lift(afterRefusal);
        if (GuideCtr::instance) {
            GuideCtr::instance->CheckGuide2Func(index);
        }
    }
}

void TapSelection::deselect() {
    putBack();
    selectBottle.reset();
    HideAllHint();
    if (GuideCtr::instance) {
        GuideCtr::instance->HideAllTF();
    }
}

// A setting that was never stored counts as on.
bool TapSelection::openHint() {
    return plainStore().getInt(ContrastTestCtr::ctHintKey, 1) == 1;
}

} // namespace vialmix
