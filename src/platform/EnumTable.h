#pragma once

#include <cstddef>
#include <iterator>

// Checks for tables that are kept in step with an enumeration, to be pinned with `static_assert`
// where the table is written.

namespace vialmix {

/// Whether each row names, in `field`, the enumerator of its own place.
template <class Table, class Field>
constexpr bool rowsFollowTheEnum(const Table& table, Field field) {
    std::size_t place = 0;
    for (const auto& row : table) {
        if (static_cast<std::size_t>(row.*field) != place++) {
            return false;
        }
    }
    return true;
}

/// Whether every row has a value in `field`: a table with too few rows is filled with empty ones.
template <class Table, class Field>
constexpr bool noRowIsMissing(const Table& table, Field field) {
    for (const auto& row : table) {
        if (std::empty(row.*field)) {
            return false;
        }
    }
    return true;
}

} // namespace vialmix
