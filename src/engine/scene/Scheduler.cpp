/*
 * Keeps the started routines and the delayed calls, and moves them on when its run and resume
 * methods are called. `stop` only marks a routine, which stays in the list until `dropEnded`,
 * whereas `cancel` erases a delayed call at once. Both lists may change while they are being
 * worked through, since game code runs in between.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace vialmix {

namespace {

bool matches(const RunningRoutine& routine, ObjectId owner, Scheduler::Name name) {
    return routine.owner() == owner && (!name || routine.name() == *name);
}

} // namespace

bool Scheduler::DelayedCall::matches(ObjectId owner, Name wanted) const {
    return call.owner() == owner && (!wanted || name == *wanted);
}

RoutineHandle Scheduler::start(ObjectId owner, std::string name, Routine routine) {
    // The routine lives on the heap, so this reference holds even if the first `resume` starts
    // others and the vector grows.
    RunningRoutine& running = *routines_.emplace_back(
        std::make_unique<RunningRoutine>(time_, owner, std::move(name), std::move(routine)));
    // Runs the routine up to its first wait before `start` returns.
    running.resume();
    return running;
}

void Scheduler::stop(ObjectId owner, Name name) {
    for (const auto& routine : routines_) {
        if (matches(*routine, owner, name)) {
            routine->stop();
        }
    }
}

bool Scheduler::isRunning(ObjectId owner, Name name) const {
    return std::ranges::any_of(routines_, [&](const auto& routine) {
        return matches(*routine, owner, name) && !routine->hasEnded();
    });
}

int Scheduler::routineCount() const {
    return static_cast<int>(
        std::ranges::count_if(routines_, [](const auto& routine) { return !routine->hasEnded(); }));
}

void Scheduler::schedule(std::string name, float delay, Callback<> call) {
    const double due = time_.game + delay;
    // The upper bound places a call behind those with the same due time, so equal times keep the
    // order of scheduling.
    const auto place = std::ranges::upper_bound(calls_, due, {}, &DelayedCall::due);
    calls_.insert(place, {std::move(name), due, time_.frame, std::move(call)});
}

void Scheduler::cancel(ObjectId owner, Name name) {
    std::erase_if(calls_, [&](const DelayedCall& call) { return call.matches(owner, name); });
}

bool Scheduler::isScheduled(ObjectId owner, Name name) const {
    return std::ranges::any_of(calls_, [&](const auto& call) { return call.matches(owner, name); });
}

void Scheduler::runDelayedCalls() {
    const auto isDue = [this](const DelayedCall& call) {
        // A call made in this frame is left for a later one even with a delay of 0, so a call that
        // schedules itself again cannot keep the loop going.
        return call.frame != time_.frame && call.due <= time_.game + kTimeTolerance;
    };
    // Searched anew each time, since a call may schedule or cancel others.
    for (auto next = std::ranges::find_if(calls_, isDue); next != calls_.end();
         next = std::ranges::find_if(calls_, isDue)) {
        // Taken out and erased before it runs, because the call may change `calls_` and so
        // invalidate `next`.
        const Callback<> call = std::move(next->call);
        calls_.erase(next);
        call();
    }
}

void Scheduler::resumeRoutines() {
    // The count is fixed first, as a routine started during the pass has already run to its first
    // wait. Indices stay valid when the vector grows, where iterators would not.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        guarded([&routine] {
            if (!routine.hasEnded() && routine.isDue()) {
                routine.resume();
            }
        });
    }
}

void Scheduler::resumeAtEndOfFrame() {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        // `isDue` is not asked, because it refuses a wait begun in this same frame and this kind
        // altogether.
        if (!routine.hasEnded() && routine.waitsForEndOfFrame()) {
            routine.resume();
        }
    }
}

void Scheduler::dropEnded() {
    // Erasing destroys the coroutine, so this must not be called from inside a routine.
    std::erase_if(routines_, [](const auto& routine) { return routine->hasEnded(); });
    std::erase_if(calls_, [](const DelayedCall& delayed) { return !delayed.call; });
}

} // namespace vialmix
