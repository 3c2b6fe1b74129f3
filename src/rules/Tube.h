#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <initializer_list>

namespace vialmix {

constexpr int kTubeCapacity = 4;

/// The contents of one bottle or pipe. Colours are only compared, so any numbering will do.
class Tube {
public:
    Tube() = default;
    /// Bottom first.
    Tube(std::initializer_list<int> colours);

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    int room() const { return kTubeCapacity - size_; }
    /// Place 0 is the bottom.
    int operator[](int place) const { return units_[place]; }
    /// The tube must not be empty.
    int top() const { return units_[size_ - 1]; }
    /// Units of one colour at the top; 0 when empty.
    int topRun() const;
    /// Full of one colour.
    bool isComplete() const { return topRun() == kTubeCapacity; }

    /// Units that do not fit are dropped.
    void push(int colour, int count = 1);
    void pop(int count = 1);

    auto operator<=>(const Tube&) const = default;

private:
    std::array<std::int8_t, kTubeCapacity> units_{};
    std::int8_t size_ = 0;
};

/// The move rule: how many units go from `from` onto `to`; 0 when the move is refused.
int movableUnits(const Tube& from, const Tube& to);

} // namespace vialmix
