#pragma once

namespace vialmix {

/// One move or pour: `count` units from container `from` to container `to`, both counted from 0.
struct Move {
    Move() = default;
    Move(int _from, int _to, int _count) : from(_from), to(_to), count(_count) {}

    int from = 0;
    int to = 0;
    int count = 0;

    bool operator==(const Move&) const = default;
};

} // namespace vialmix
