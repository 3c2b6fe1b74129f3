#pragma once

#include <chrono>
#include <exception>
#include <future>
#include <thread>
#include <type_traits>

#include "engine/scene/Routine.h"
#include "platform/Clock.h"

namespace vialmix {

/// Runs `work` on a thread of its own while the frames go on, and hands what it returns to `out` on
/// the frame's thread. A routine that is stopped first, as at a quit, leaves the work to finish
/// alone and waits for nothing, so `work` must own all that it touches. Under a virtual clock the
/// frame waits for the work instead: that clock would run far ahead of it, by a different amount
/// each time, and the same input would no longer give the same game.
///
/// Name the lambda before awaiting this: g++ 12 destroys the captures of one written inside a
/// `co_await` expression twice.
template <class Work>
Routine offFrame(Work work, std::invoke_result_t<Work>& out) {
    using Result = std::invoke_result_t<Work>;
    std::promise<Result> promise;
    std::future<Result> future = promise.get_future();
    std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
        try {
            promise.set_value(work());
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }).detach();
    while (!wallClock().isVirtual() &&
           future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        co_await nextFrame();
    }
    out = future.get();
}

} // namespace vialmix
