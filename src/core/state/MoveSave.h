#pragma once

#include <vector>

namespace vialmix {

/// One move of the ball or bottle game, kept for undo.
struct MoveSave {
    int moveCount = 0;
    /// The moved balls' indexes in the controller's pool, top ball first.
    std::vector<int> moveIndex;
    int originBottle = 0;
    int targatBottle = 0;
};

/// The ball and bottle games record no move beyond this many.
inline constexpr int kUndoCapacity = 100;

} // namespace vialmix
