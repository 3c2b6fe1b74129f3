#pragma once

#include <string>

#include "engine/scene/FrameTime.h"
#include "engine/scene/Routine.h"

namespace vialmix {

/// A started routine and the wait that it stands at.
class RunningRoutine : public Object {
public:
    RunningRoutine(const FrameTime& time, ObjectId owner, std::string name, Routine routine);

    ObjectId owner() const { return owner_; }
    const std::string& name() const { return name_; }
    bool hasEnded() const { return ended_ || !owner_.isAlive(); }

    /// Only marks the routine: it may be the one that is executing.
    void stop() { ended_ = true; }
    void suspend(std::coroutine_handle<> at, const Wait& wait);
    void resume();
    bool isDue() const;
    bool waitsForEndOfFrame() const { return wait_.kind == Wait::Kind::EndOfFrame; }

private:
    const FrameTime& time_;
    ObjectId owner_;
    std::string name_;
    Routine routine_;
    std::coroutine_handle<> resumeAt_; ///< The innermost of the routines that await each other.
    Wait wait_;
    FrameTime waitingSince_;
    bool ended_ = false;
};

} // namespace vialmix
