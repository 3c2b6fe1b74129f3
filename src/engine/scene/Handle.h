#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/scene/Object.h"

namespace vialmix {

[[noreturn]] void throwAbsentObject();

/// A pointer to an `Object` that reads as absent once the object is destroyed. Use it wherever the
/// holder may outlive its target; parts of one view, which die together, can use plain pointers.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), id_(object ? object->objectId() : ObjectId{}) {}
    Handle(T& object) : Handle(&object) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.get()) {}

    T* get() const { return id_.isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return id_.isAlive(); }

    /// Throws when the object is absent; the engine reports that as a fault and carries on.
    T* operator->() const {
        if (!id_.isAlive()) {
            throwAbsentObject();
        }
        return object_;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object_ = nullptr;
    ObjectId id_;
};

} // namespace vialmix
