#pragma once

#include <functional>
#include <optional>

namespace vialmix {

/// How many platforms this process has made so far.
int launchNumber();

/// A static value that reads as its initial value again once a new Platform is made, so that a
/// process can launch the game many times. Use it like a pointer: `*count += 1`.
template <class T>
class PerLaunch {
public:
    PerLaunch() : reset_([](std::optional<T>& value) { value.emplace(); }) {}
    explicit PerLaunch(T initial)
        : reset_([initial](std::optional<T>& value) { value.emplace(initial); }) {}

    T& get() {
        if (!value_ || launch_ != launchNumber()) {
            launch_ = launchNumber();
            reset_(value_);
        }
        return *value_;
    }

    T& operator*() { return get(); }
    T* operator->() { return &get(); }

private:
    std::function<void(std::optional<T>&)> reset_;
    std::optional<T> value_;
    int launch_ = 0;
};

} // namespace vialmix
