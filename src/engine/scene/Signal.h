#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Callback.h"

namespace vialmix {

/// An event with listeners. A listener ends with its owner, so a signal may be static.
template <class... Args>
class Signal {
public:
    /// `action` is a lambda or a member function of `owner`.
    template <class Owner, class Action>
    void connect(Owner* owner, Action action) {
        connect({owner, std::move(action)});
    }
    void connect(Callback<Args...> listener) {
        dropEnded();
        listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
    }

    /// Removes every listener of `owner`, also from an `emit` that is under way.
    void disconnect(const Object* owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner() == owner->objectId()) {
                *listener = {};
            }
        }
        dropEnded();
    }

    /// Calls the listeners in the order of their connection. One added meanwhile is not called.
    void emit(Args... args) const {
        for (const auto listeners = listeners_; const auto& listener : listeners) {
            (*listener)(args...);
        }
    }

private:
    using Listener = Callback<Args...>;

    void dropEnded() {
        std::erase_if(listeners_, [](const auto& listener) { return !*listener; });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace vialmix
