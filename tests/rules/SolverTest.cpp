/*
 * Holds the solver against a plain breadth-first search on small dealt boards, then checks its
 * verdict on boards that can or cannot be lost. The canonical form of a board is tested here too.
 * The dealers and the shuffler get fixed seeds, so a failing deal can be met again by its number.
 */
#include <algorithm>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "rules/CanonicalBoard.h"
#include "rules/Solver.h"
#include "tools/levels/Dealer.h"

namespace vialmix {
namespace {

/// Tries every move, with none of the solver's bounds. -1 for a board that cannot be won.
int shortestByBruteForce(const Board& start) {
    std::set<Board> seen;
    std::vector<Board> frontier{start};
    for (int moves = 0; !frontier.empty(); ++moves) {
        // Taking the frontier out leaves it empty for the boards one move further on. The search
        // goes layer by layer, so the first won board gives the shortest count.
        for (const Board& board : std::exchange(frontier, {})) {
            if (board.isWon()) {
                return moves;
            }
            for (const Move& move : board.legalMoves()) {
                Board next = board;
                next.play(move.from, move.to);
                // Tubes in another order make the same puzzle, and sorting them lets the set catch
                // it. Without this the search would grow many times over.
                std::ranges::sort(next.tubes);
                if (seen.insert(next).second) {
                    frontier.push_back(next);
                }
            }
        }
    }
    return -1;
}

TEST(SolverTest, AgreesWithBruteForce) {
    Dealer dealer(7);
    int unwinnable = 0;
    for (int deal = 0; deal < 60; ++deal) {
        // The two varying arguments form ten pairs, each met six times in 60 deals.
        Board board = Board::fromCells(dealer.dealCells(3 + deal % 5, kTubeCapacity, 1 + deal % 2));
        const auto solution = solve(board);
        ASSERT_EQ(solution ? std::ssize(*solution) : -1, shortestByBruteForce(board)) << deal;
        for (const Move& move : solution.value_or(std::vector<Move>())) {
            // Comparing the whole move also checks the count that the solver wrote into it.
            EXPECT_EQ(board.play(move.from, move.to), move);
        }
        EXPECT_EQ(board.isWon(), solution.has_value());
        unwinnable += !solution;
    }
    // Makes sure that the deals also reached the case without a solution.
    EXPECT_GT(unwinnable, 0);
    // Three units cannot fill a tube of four.
    EXPECT_FALSE(solve({{{1, 1}, {1}}})) << "a colour that is short of a unit";
}

TEST(SolverTest, FindsTheTrapInAWinnableBoard) {
    // Winnable, yet a wrong move can lose it, so the two questions get different answers.
    const Board trap{{{1, 1, 2, 3}, {2, 2, 3, 1}, {3, 3, 2, 1}, {}}};
    EXPECT_TRUE(solve(trap));
    EXPECT_FALSE(cannotBeLost(trap));
    EXPECT_TRUE(cannotBeLost({{{1, 1, 2}, {2, 2}, {2, 1, 1}}}));
}

TEST(CanonicalBoardTest, IgnoresColourNamesAndTubeOrderOnly) {
    Dealer dealer(3);
    Random random(3);
    for (int deal = 0; deal < 20; ++deal) {
        std::vector<int> cells = dealer.dealCells(kMaxColours, kTubeCapacity, 2);
        const Board board = Board::fromCells(cells);
        // Changes the cells in place, so the first board has to be built before.
        renumberColours(cells);
        Board twin = Board::fromCells(cells);
        random.shuffle(twin.tubes);
        EXPECT_EQ(canonicalBoard(twin), canonicalBoard(board));
        EXPECT_NE(canonicalBoard(twin.upsideDown()), canonicalBoard(board));
    }
}

} // namespace
} // namespace vialmix
