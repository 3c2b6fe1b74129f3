/*
 * Chooses one colour among the running balls and starts the idle act of those that have it.
 */
#include "ballsort/effects/BallIdleAct.h"

#include "ballsort/board/BallBoard.h"
#include "platform/Random.h"

namespace vialmix {

void BallIdleAct::playNext() {
    std::vector<int> others;
    for (const Ball* ball : board_.AllBalls) {
        if (ball->isRunning() && ball->type() != lastColour_) {
            // Each ball adds an entry, so a colour with three running balls is listed three times.
            others.push_back(ball->type());
        }
    }
    if (!others.empty()) {
        lastColour_ = chance().pick(others);
    }
    for (Ball* ball : board_.AllBalls) {
        if (ball->isRunning() && ball->type() == lastColour_) {
            ball->BallAct();
        }
    }
}

} // namespace vialmix
