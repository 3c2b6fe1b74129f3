/*
 * Checks the board at the start and on each update, then reports to the walker, starts over or
 * puts the hand at the top edge of the container to tap.
 */
#include "challenges/tutorial/FirstMoveStep.h"

#include <algorithm>

#include "challenges/tutorial/Guide_1Ctr.h"
#include "ui/game/Game.h"

namespace vialmix {

void FirstMoveStep::follow() {
    const Game& game = *Game::current();
    const BoardSnapshot board = game.snapshot();
    // An empty tube is taken as proof of a move, so the board must start without one.
    const bool hasMoved = std::ranges::any_of(board.tubes, &std::vector<int>::empty);
    if (hasMoved || (goal_ == Goal::Lift && board.lifted != 0)) {
        walker_.Btn();
    } else if (goal_ == Goal::Move && board.lifted == 0 && !board.moving) {
        walker_.startOver();
    } else if (const Node* target = game.containerNode(board.lifted == 1 ? 1 : 0)) {
        const Rect bounds = target->worldBounds();
        hand_.setWorldPosition({bounds.centre().x, bounds.max.y});
    }
}

} // namespace vialmix
