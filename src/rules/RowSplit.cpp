/*
 * Splits containers over two rows once there are more than five: 7 bottles stand as 3 and 4, 7
 * pipes as 4 and 3.
 */
#include "rules/RowSplit.h"

namespace vialmix {
namespace {

constexpr int kMostInSingleRow = 5;

RowSplit split(int count, int firstOfTwoRows) {
    const int first = count <= kMostInSingleRow ? count : firstOfTwoRows;
    return {first, count - first};
}

} // namespace

RowSplit RowSplit::forBottles(int count) {
    return split(count, count / 2);
}

RowSplit RowSplit::forPipes(int count) {
    return split(count, (count + 1) / 2);
}

} // namespace vialmix
