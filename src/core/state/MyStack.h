#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Log.h"

namespace vialmix {

/// A stack of fixed capacity: the balls of a bottle (`MyStack<Ball*>`) or the moves that can be
/// undone (`MyStack<MoveSave>`). Slot 0 is the bottom, and a range-for runs from there.
template <class T>
class MyStack {
public:
    /// An item or none: a pointer or a handle is its own "none", anything else is made optional.
    using Maybe = std::conditional_t<std::is_convertible_v<std::nullptr_t, T>, T, std::optional<T>>;

    explicit MyStack(int size = 0) : _size(std::max(size, 0)) {}

    int Length() const { return _top; }
    int capacity() const { return _size; }
    bool IsEmpty() const { return _top == 0; }
    bool IsFull() const { return _top == _size; }

    /// A slot at or above `Length` yields what it last held; one never filled yields none.
    Maybe operator[](int index) const {
        if (index < 0) {
            logError(std::to_string(index) + "  " + std::to_string(_size));
        }
        return index >= 0 && index < std::ssize(_stack) ? Maybe(_stack[index]) : Maybe();
    }

    /// A full stack stores nothing and returns false.
    bool Push(T node) {
        if (IsFull()) {
            return false;
        }
        if (_top == std::ssize(_stack)) {
            _stack.push_back(std::move(node));
        } else {
            _stack[_top] = std::move(node);
        }
        ++_top;
        return true;
    }

    Maybe Pop() { return IsEmpty() ? Maybe() : Maybe(_stack[--_top]); }
    /// The top item, which stays; none when the stack is empty.
    Maybe peek() const { return IsEmpty() ? Maybe() : Maybe(_stack[_top - 1]); }
    void Clear() { _top = 0; }

    auto begin() const { return _stack.begin(); }
    auto end() const { return _stack.begin() + _top; }

    /// A copy of the items held, without empty slots, for a loop that changes the stack.
    std::vector<T> GetEnumerator() const {
        std::vector<T> items(begin(), end());
        std::erase_if(items, [](const T& item) { return !Maybe(item); });
        return items;
    }

    /// Drops the slots; the stack takes nothing afterwards.
    void Dispose() { *this = MyStack(); }

private:
    int _top = 0;
    int _size;
    /// The slots that were ever filled.
    std::vector<T> _stack;
};

} // namespace vialmix
