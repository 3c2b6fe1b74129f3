#include "ui/motion/ShowOrHideWithAnotherObj.h"

namespace vialmix {

void ShowOrHideWithAnotherObj::onUpdate(float) {
    // A missing node counts as hidden, so with `sameActive` clear the driven nodes are shown.
    const bool show = (anotherObj && anotherObj->active()) == sameActive;
    const bool allowed = isOnlyTrue ? show : !(isOnlyFalse && show);
    for (const Handle<Node>& driven : objs) {
        if (allowed && driven) {
            driven->setActive(show);
        }
    }
}

} // namespace vialmix
