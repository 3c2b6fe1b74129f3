/*
 * Assigns each move to one of three channels and counts the moves under way, which decides when
 * the cover over the boosters lifts. A subclass shows the motion in play and reports its end
 * through release.
 */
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
    // An undo runs backwards: balls 3 and 2 moved from bottle 0 to 4 become 2 and 3 moved from 4
    // to 0. `move` is a copy, so the caller's record stays as it was.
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

void MoveChannels::keep(Tween run) {
    std::erase_if(runs_, [](const Tween& earlier) { return !earlier.isActive(); });
    runs_.push_back(run);
}

void MoveChannels::landAll() {
    // The list is detached first, because completing a run may start another and change runs_
    // during the loop.
    for (const Tween& run : std::exchange(runs_, {})) {
        run.complete();
    }
}

void MoveChannels::abandonAll() {
    for (const Tween& run : std::exchange(runs_, {})) {
        run.kill();
    }
    busy_ = {};
    nowMoveCount = 0;
    downBtnMask->setActive(false);
}

} // namespace vialmix
