#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/RunningRoutine.h"

namespace vialmix {

/// Runs the routines and delayed calls of all behaviours. Game code uses it through `Behaviour`.
class Scheduler {
public:
    /// No name stands for all that an owner has.
    using Name = std::optional<std::string_view>;

    explicit Scheduler(const FrameTime& time) : time_(time) {}

    RoutineHandle start(ObjectId owner, std::string name, Routine routine);
    void stop(ObjectId owner, Name name);
    bool isRunning(ObjectId owner, Name name) const;
    int routineCount() const;

    void schedule(std::string name, float delay, Callback<> call);
    void cancel(ObjectId owner, Name name);
    bool isScheduled(ObjectId owner, Name name) const;

    void runDelayedCalls();
    void resumeRoutines();
    void resumeAtEndOfFrame();
    void dropEnded();

private:
    struct DelayedCall {
        std::string name;
        double due;
        std::uint64_t frame;
        Callback<> call;

        bool matches(ObjectId owner, Name wanted) const;
    };

    const FrameTime& time_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<DelayedCall> calls_; ///< Earliest first.
};

} // namespace vialmix
