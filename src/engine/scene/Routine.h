#pragma once

#include <coroutine>
#include <utility>

#include "engine/scene/Handle.h"

namespace vialmix {

class RunningRoutine;

/// Names a started routine; it reads as absent from the end of the frame in which the routine ends.
using RoutineHandle = Handle<Object>;

/// A coroutine that `Behaviour::startRoutine` runs. Inside it, `co_await` one of the waits below or
/// another `Routine`. Write it as a member function with parameters by value: a lambda's captures
/// and a reference's target do not last through a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept {
                return finished.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const;
    void await_resume() const {}

private:
    friend class RunningRoutine;
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// What a routine waits for. Every wait but the end of the frame lasts at least to the next frame.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

    Kind kind = Kind::GameTime;
    float duration = 0;
    const void* condition = nullptr;
    bool (*test)(const void* condition) = nullptr;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine coroutine) const;
    void await_resume() const {}
};

/// Game time, which follows the time scale.
inline Wait seconds(float duration) {
    return {Wait::Kind::GameTime, duration};
}

inline Wait realSeconds(float duration) {
    return {Wait::Kind::RealTime, duration};
}

inline Wait nextFrame() {
    return {Wait::Kind::RealTime, 0};
}

inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Tests `condition` once a frame. It must be a named lambda: g++ 12 destroys the captures of one
/// written inside a `co_await` expression twice.
template <class Condition>
Wait until(Condition& condition) {
    const auto test = [](const void* erased) -> bool {
        return (*static_cast<const Condition*>(erased))();
    };
    return {Wait::Kind::Condition, 0, &condition, test};
}

} // namespace vialmix
