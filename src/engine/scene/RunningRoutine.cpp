/*
 * Holds a started routine at its current wait: `suspend` notes where, for what and since when, and
 * `resume` goes on from there.
 */
#include "engine/scene/RunningRoutine.h"

namespace vialmix {

RunningRoutine::RunningRoutine(const FrameTime& time, ObjectId owner, std::string name,
                               Routine routine)
    : time_(time),
      owner_(owner),
      name_(std::move(name)),
      routine_(std::move(routine)),
      resumeAt_(routine_.coroutine_) {
    // Must come before the first `resume`, because a wait finds its way back through this pointer.
    routine_.coroutine_.promise().running = this;
}

void RunningRoutine::suspend(std::coroutine_handle<> at, const Wait& wait) {
    resumeAt_ = at;
    wait_ = wait;
    waitingSince_ = time_;
}

void RunningRoutine::resume() {
    resumeAt_.resume();
    // Only the outermost coroutine decides the end, and a mark set by `stop` is kept.
    ended_ = ended_ || routine_.coroutine_.done();
}

bool RunningRoutine::isDue() const {
    // This makes `nextFrame()`, a wait of 0 seconds, last until the next frame.
    if (time_.frame == waitingSince_.frame) {
        return false;
    }
    switch (wait_.kind) {
    case Wait::Kind::GameTime:
        return time_.game - waitingSince_.game + kTimeTolerance >= wait_.duration;
    case Wait::Kind::RealTime:
        return time_.real - waitingSince_.real + kTimeTolerance >= wait_.duration;
    case Wait::Kind::Condition:
        return wait_.test(wait_.condition);
    case Wait::Kind::EndOfFrame:
        break;
    }
    return false;
}

} // namespace vialmix
