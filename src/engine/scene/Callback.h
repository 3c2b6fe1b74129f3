#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.h"

namespace vialmix {

/// Call inside a `catch`: reports the exception being handled as a fault.
void reportCurrentException();

/// Runs game code so that an exception costs that one call and not the whole frame.
template <class Action>
void guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        reportCurrentException();
    }
}

/// A function tied to the object that it works on: once that owner is gone, it is never called.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// `action` is a lambda or a member function of `owner`.
    template <class Owner, class Action>
    Callback(Owner* owner, Action action) : owner_(owner->objectId()) {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            action_ = [owner, action](Args... args) { (owner->*action)(args...); };
        } else {
            action_ = std::move(action);
        }
    }

    explicit operator bool() const { return owner_.isAlive() && action_; }
    ObjectId owner() const { return owner_; }

    void operator()(Args... args) const {
        if (*this) {
            // The copy lets the action replace or clear this very callback.
            guarded([&, action = action_] { action(args...); });
        }
    }

private:
    ObjectId owner_;
    std::function<void(Args...)> action_;
};

} // namespace vialmix
