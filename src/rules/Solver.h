#pragma once

#include <optional>
#include <vector>

#include "rules/Board.h"

namespace vialmix {

/// A shortest solution, or none when the board cannot be won. The board has at most `kMaxTubes`
/// tubes, and colours 0 to 15.
std::optional<std::vector<Move>> solve(const Board& board);

/// Whether every position that play can reach is still winnable. For small boards only.
bool cannotBeLost(const Board& board);

} // namespace vialmix
