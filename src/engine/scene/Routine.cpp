/*
 * Links an awaited routine to its caller and to the `RunningRoutine` that they share, so that a
 * wait at any depth suspends the whole chain.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Callback.h"
#include "engine/scene/RunningRoutine.h"

namespace vialmix {

Routine::~Routine() {
    if (coroutine_) {
        coroutine_.destroy();
    }
}

void Routine::promise_type::unhandled_exception() const {
    reportCurrentException();
    running->stop();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) const {
    // Both are set before the awaited routine first runs, since its waits go through `running` and
    // its end resumes `caller`.
    coroutine_.promise().running = caller.promise().running;
    coroutine_.promise().caller = caller;
    return coroutine_;
}

void Wait::await_suspend(Routine::Coroutine coroutine) const {
    coroutine.promise().running->suspend(coroutine, *this);
}

} // namespace vialmix
