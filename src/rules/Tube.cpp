/*
 * Keeps colour units as a stack in a fixed array, whose top run and free room decide how far one
 * pour goes.
 */
#include "rules/Tube.h"

#include <algorithm>

namespace vialmix {

Tube::Tube(std::initializer_list<int> colours) {
    for (int colour : colours) {
        push(colour);
    }
}

int Tube::topRun() const {
    int run = 0;
    while (run < size_ && units_[size_ - 1 - run] == top()) {
        ++run;
    }
    return run;
}

void Tube::push(int colour, int count) {
    for (; count > 0 && size_ < kTubeCapacity; --count) {
        units_[size_++] = static_cast<std::int8_t>(colour);
    }
}

void Tube::pop(int count) {
    // Free places are cleared so that equal contents compare equal.
    for (; count > 0 && size_ > 0; --count) {
        units_[--size_] = 0;
    }
}

int movableUnits(const Tube& from, const Tube& to) {
    if (from.empty() || (!to.empty() && to.top() != from.top())) {
        return 0;
    }
    // Pouring 1, 2, 2 onto 3, 2 moves both twos; onto 3, 3, 2 there is room for one.
    return std::min(from.topRun(), to.room());
}

} // namespace vialmix
