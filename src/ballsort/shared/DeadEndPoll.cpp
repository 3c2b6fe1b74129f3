#include "ballsort/shared/DeadEndPoll.h"

namespace vialmix {

void DeadEndPoll::StartCheckDie() {
    stop();
    startRoutine("CheckDieRound", CheckDieRound());
}

void DeadEndPoll::startAfter(float delay) {
    stop();
    invoke("StartCheckDie", delay, &DeadEndPoll::StartCheckDie);
}

void DeadEndPoll::stop() {
    cancelInvoke("StartCheckDie");
    stopRoutine("CheckDieRound");
}

Routine DeadEndPoll::CheckDieRound() {
    constexpr int kMostTests = 9'999;
    for (int test = 0; test < kMostTests; ++test) {
        co_await seconds(interval_);
        due.emit();
    }
}

} // namespace vialmix
