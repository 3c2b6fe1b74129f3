/*
 * Deals several random boards, scores each by playing it at random without foresight, and returns
 * the one at the rank that the pressure asks for.
 */
#include "tools/levels/Dealer.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace vialmix {
namespace {

/// One deal for each pressure.
constexpr int kDeals = static_cast<int>(Pressure::Hard) + 1;
constexpr int kTrialGames = 16;

} // namespace

Board Dealer::deal(const LevelRecipe& recipe) {
    // Sorted from most to least forgiving, so pressure 0 takes the easiest. Equal scores must all
    // be kept, or the step to a later rank could pass the end.
    std::multimap<double, Board, std::greater<>> deals;
    for (int count = 0; count < kDeals; ++count) {
        const Board board = Board::fromCells(dealCells(recipe.colours, kTubeCapacity, kSpareTubes));
        deals.emplace(forgiveness(board), board);
    }
    return std::next(deals.begin(), static_cast<int>(recipe.pressure))->second;
}

std::vector<int> Dealer::dealCells(int colours, int capacity, int spare) {
    std::array<int, kMaxColours> palette;
    std::iota(palette.begin(), palette.end(), 1);
    random_.shuffle(palette);
    std::vector<int> cells;
    for (int colour : std::span(palette).first(colours)) {
        cells.insert(cells.end(), capacity, colour);
    }
    random_.shuffle(cells);
    // Added after the shuffle, so the empty tubes stay last: 5 colours of 4 with 2 spare give 20
    // shuffled cells, then 8 zeros.
    cells.resize(cells.size() + spare * capacity);
    return cells;
}

double Dealer::forgiveness(const Board& board) {
    const int colours = board.colourCount();
    int completed = 0;
    for (int game = 0; game < kTrialGames; ++game) {
        Board position = board;
        for (auto moves = obviousMoves(position); !moves.empty(); moves = obviousMoves(position)) {
            const Move& move = random_.pick(moves);
            position.play(move.from, move.to);
        }
        completed += std::ranges::count_if(position.tubes, &Tube::isComplete);
    }
    // For example, 40 completed tubes in 16 games with 5 colours give 40 / 80 = 0.5.
    return static_cast<double>(completed) / (kTrialGames * colours);
}

std::vector<Move> Dealer::obviousMoves(const Board& board) {
    // Neither kind of move can be taken back by another, so every trial game ends.
    std::vector<Move> joins;
    std::vector<Move> splits;
    for (const Move& move : board.legalMoves()) {
        const Tube& from = board.tubes[move.from];
        if (!board.tubes[move.to].empty()) {
            // A run that would only partly fit is no join.
            if (move.count == from.topRun()) {
                joins.push_back(move);
            }
        } else if (move.count < from.size()) {
            // Moving a whole tube into an empty one would change nothing but its position.
            splits.push_back(move);
        }
    }
    return joins.empty() ? splits : joins;
}

} // namespace vialmix
