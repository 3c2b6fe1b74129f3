/*
 * Hands out a stored solution one move at a time, taking each to have been made, and searches
 * again when the given board differs from that forecast.
 */
#include "stress/GoodMoves.h"

#include "rules/Solver.h"

namespace vialmix {

std::optional<Move> GoodMoves::next(const Board& board) {
    if (board != board_ && !plan_.empty()) {
        board_.play(plan_.front().from, plan_.front().to);
        plan_.pop_front();
    }
    if (board != board_) {
        const std::vector<Move> solution = solve(board).value_or(std::vector<Move>());
        board_ = board;
        plan_.assign(solution.begin(), solution.end());
    }
    return plan_.empty() ? std::nullopt : std::optional(plan_.front());
}

} // namespace vialmix
