#pragma once

#include <iterator>

namespace vialmix {

/// Walks a container backwards in a range-for. It stands in for `std::views::reverse`, which
/// clang-tidy 14 cannot parse in this standard library.
template <class Container>
class Reversed {
public:
    explicit Reversed(const Container& items) : items_(items) {}

    auto begin() const { return std::rbegin(items_); }
    auto end() const { return std::rend(items_); }

private:
    const Container& items_;
};

} // namespace vialmix
