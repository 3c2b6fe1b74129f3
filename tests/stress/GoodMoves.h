#pragma once

#include <deque>
#include <optional>

#include "rules/Board.h"

namespace vialmix {

/// Knows a winning move on any board, and solves again only when its advice was not followed.
class GoodMoves {
public:
    /// None when the board is won, or cannot be.
    std::optional<Move> next(const Board& board);

private:
    /// The board on which the plan's first move is to be made.
    Board board_;
    std::deque<Move> plan_;
};

} // namespace vialmix
