/*
 * Holds a position as stacks of colours and answers the rules' questions about it. Both play and
 * legalMoves take their counts from movableUnits, and isDeadEnd filters what legalMoves returns.
 * Only play changes a board; the conversions and upsideDown build new values.
 */
#include "rules/Board.h"

#include <algorithm>
#include <map>
#include <set>

namespace vialmix {

Board Board::fromCells(std::span<const int> cells) {
    Board board{std::vector<Tube>(cells.size() / kTubeCapacity)};
    // Cells past the last full tube are dropped, and a 0 between colours closes up: 3, 0, 3, 0
    // becomes 3, 3.
    for (int cell = 0; cell < board.size() * kTubeCapacity; ++cell) {
        if (cells[cell] != 0) {
            board.tubes[cell / kTubeCapacity].push(cells[cell]);
        }
    }
    return board;
}

std::vector<int> Board::cells() const {
    std::vector<int> cells;
    for (const Tube& tube : tubes) {
        for (int place = 0; place < kTubeCapacity; ++place) {
            cells.push_back(place < tube.size() ? tube[place] : 0);
        }
    }
    return cells;
}

int Board::colourCount() const {
    std::set<int> colours;
    for (const Tube& tube : tubes) {
        for (int place = 0; place < tube.size(); ++place) {
            colours.insert(tube[place]);
        }
    }
    return static_cast<int>(colours.size());
}

Move Board::play(int from, int to) {
    if (from == to || std::min(from, to) < 0 || std::max(from, to) >= size()) {
        return {from, to, 0};
    }
    const int count = movableUnits(tubes[from], tubes[to]);
    if (count > 0) {
        // The push comes first because it reads the colour from the source's top, which the pop
        // removes.
        tubes[to].push(tubes[from].top(), count);
        tubes[from].pop(count);
    }
    return {from, to, count};
}

std::vector<Move> Board::legalMoves() const {
    std::vector<Move> moves;
    for (int from = 0; from < size(); ++from) {
        for (int to = 0; to < size(); ++to) {
            const int count = movableUnits(tubes[from], tubes[to]);
            if (from != to && count > 0 && !tubes[from].isComplete()) {
                moves.emplace_back(from, to, count);
            }
        }
    }
    return moves;
}

bool Board::isWon() const {
    return std::ranges::all_of(tubes,
                               [](const Tube& tube) { return tube.empty() || tube.isComplete(); });
}

bool Board::isDeadEnd() const {
    const auto carriesWholeRun = [this](const Move& move) {
        return move.count == tubes[move.from].topRun();
    };
    // A board whose tubes are all complete passes too, so a caller needs isWon to tell a win from
    // a dead end.
    return std::ranges::none_of(tubes, &Tube::empty) &&
           std::ranges::none_of(legalMoves(), carriesWholeRun);
}

Board Board::upsideDown() const {
    Board turned;
    for (const Tube& tube : tubes) {
        Tube& copy = turned.tubes.emplace_back();
        for (int place = tube.size() - 1; place >= 0; --place) {
            copy.push(tube[place]);
        }
    }
    return turned;
}

void renumberColours(std::span<int> cells) {
    std::map<int, int> numbers;
    for (int& cell : cells) {
        if (cell > 0) {
            // The size is read before the insertion, and a colour already met keeps its number: 7,
            // 3, 7 becomes 1, 2, 1.
            cell = numbers.try_emplace(cell, static_cast<int>(numbers.size()) + 1).first->second;
        }
    }
}

} // namespace vialmix
