/*
 * Emits `due` at a fixed interval until it is stopped or 9,999 tests have passed. Both ways of
 * starting call stop first, so a restart replaces the earlier round or delayed start.
 */
#include "ballsort/shared/DeadEndPoll.h"

namespace vialmix {
namespace {

constexpr TimerName kCheckDieRoundRoutine{"CheckDieRound"};
constexpr TimerName kStartCheckDieCall{"StartCheckDie"};

} // namespace

void DeadEndPoll::StartCheckDie() {
    stop();
    startRoutine(kCheckDieRoundRoutine, CheckDieRound());
}

// With a delay of 2 and an interval of 1, the first test comes after 3 seconds.
void DeadEndPoll::startAfter(float delay) {
    stop();
    invoke(kStartCheckDieCall, delay, &DeadEndPoll::StartCheckDie);
}

void DeadEndPoll::stop() {
    cancelInvoke(kStartCheckDieCall);
    stopRoutine(kCheckDieRoundRoutine);
}

Routine DeadEndPoll::CheckDieRound() const {
    constexpr int kMostTests = 9'999;
    for (int test = 0; test < kMostTests; ++test) {
        co_await seconds(interval_);
        due.emit();
    }
}

} // namespace vialmix
