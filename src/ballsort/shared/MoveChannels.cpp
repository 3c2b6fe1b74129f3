#include "ballsort/shared/MoveChannels.h"

#include <algorithm>

namespace vialmix {

void MoveChannels::start(const MoveSave& move, bool isUndo) {
    if (move1() && !move2()) {
        MoveAct_2(move, isUndo);
    } else if (move1() && !move3()) {
        MoveAct_3(move, isUndo);
    } else {
        MoveAct_1(move, isUndo);
    }
}

void MoveChannels::startOn(int channel, MoveSave move, bool isUndo) {
    if (isUndo) {
        std::ranges::reverse(move.moveIndex);
        std::swap(move.originBottle, move.targatBottle);
    }
    moveStarted.emit();
    downBtnMask->setActive(true);
    busy_[channel] = true;
    ++nowMoveCount;
    play(channel, move, isUndo);
}

void MoveChannels::release(int channel) {
    busy_[channel] = false;
    downBtnMask->setActive(--nowMoveCount > 0);
}

void MoveChannels::releaseAll() {
    busy_ = {};
    nowMoveCount = 0;
    downBtnMask->setActive(false);
}

} // namespace vialmix
