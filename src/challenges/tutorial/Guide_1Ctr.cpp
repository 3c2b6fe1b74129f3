/*
 * Walks the steps by index: `Btn` hides the current one, and after the delay `func` shows the next
 * or closes the panel.
 */
#include "challenges/tutorial/Guide_1Ctr.h"

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "ui/game/Game.h"

namespace vialmix {

void Guide_1Ctr::startOver() {
    num = 0;
    for (Node* step : steps) {
        step->setActive(step == steps.front());
    }
}

void Guide_1Ctr::Btn() {
    if (Game::currentIs(GameKind::Pipes) && GameState::chosenLevel() == 1 &&
        ContrastTestCtr::V37IsAotu()) {
        node().setActive(false);
        return;
    }
    if (isPastLastStep()) {
        return;
    }
    // `num` moves on before the delay ends. With two steps the second press makes it 2, which
    // closes the panel at once unless `isGuide4` leaves that to `func`.
    steps[num++]->setActive(false);
    if (!isGuide4 && isPastLastStep()) {
        node().setActive(false);
    } else {
        invoke(kFuncCall, delay, &Guide_1Ctr::func);
    }
}

void Guide_1Ctr::func() {
    if (isPastLastStep()) {
        node().setActive(false);
    } else {
        steps[num]->setActive(true);
    }
}

} // namespace vialmix
