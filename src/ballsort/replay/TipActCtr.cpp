/*
 * Plays the stored solution through the same ClickBottle that answers the player's taps, so each
 * move passes the normal rules. TipAct clears the stop flag before the routine begins, and
 * StopTipAct sets it for BallReplay to read.
 */
#include "ballsort/replay/TipActCtr.h"

#include "ballsort/GameManager.h"
#include "ballsort/board/BallBoard.h"
#include "ballsort/play/BallTaps.h"

namespace vialmix {
namespace {

constexpr TimerName kTipActIERoutine{"TipActIE"};

constexpr float kLeadIn = 0.5f;
constexpr float kLiftPause = 0.1f;
constexpr float kStepPause = 1;

} // namespace

void TipActCtr::TipAct() {
    stop = false;
    startRoutine(kTipActIERoutine, TipActIE());
}

void TipActCtr::StopTipAct() {
    stop = true;
    stopRoutine(kTipActIERoutine);
}

Routine TipActCtr::TipActIE() const {
    const BallLevel& level = game_.level;
    co_await seconds(kLeadIn);
    for (int step = 0; step < level.stepCount(); ++step) {
        // A run of three or four is still falling when the pause after its move is over.
        const Bottle& origin = *game_.board->bottles.at(level.data_battle_0[step]);
        const auto hasSettled = [&origin] { return origin.canSelect(); };
        // A tap on a bottle that cannot be selected yet would lift nothing, and the second tap
        // would then act on the target as if it were a first tap.
        if (!hasSettled()) {
            co_await until(hasSettled);
        }
        stepStarted.emit(step + 1);
        game_.taps->ClickBottle(origin.index);
        co_await seconds(kLiftPause);
        game_.taps->ClickBottle(level.data_battle_1[step]);
        co_await seconds(kStepPause);
    }
}

} // namespace vialmix
