#include "ballsort/shared/TapSelection.h"

#include "challenges/tutorial/GuideCtr.h"

namespace vialmix {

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

} // namespace vialmix
