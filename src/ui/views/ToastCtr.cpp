/*
 * Shows one of two toasts and hides it after `hideTime`.
 */
#include "ui/views/ToastCtr.h"

namespace vialmix {

void ToastCtr::show(Node& wanted) {
    // An earlier toast's timer would otherwise still run and could hide this one too soon.
    stopAllRoutines();
    toast->setActive(&wanted == toast);
    toastGold->setActive(&wanted == toastGold);
    startRoutine(hideLater(&wanted));
}

Routine ToastCtr::hideLater(Node* shown) const {
    co_await seconds(hideTime);
    shown->setActive(false);
}

} // namespace vialmix
