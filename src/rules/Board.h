#pragma once

#include <span>
#include <vector>

#include "rules/Move.h"
#include "rules/Tube.h"

namespace vialmix {

constexpr int kMaxColours = 12;
constexpr int kMaxTubes = 16;

/// A position, as a plain value. A game copies its containers into one to ask the rules about it.
struct Board {
    std::vector<Tube> tubes;

    /// From cells as a level text holds them: four to a tube, bottom first, 0 for an empty place.
    static Board fromCells(std::span<const int> cells);
    std::vector<int> cells() const;

    int size() const { return static_cast<int>(tubes.size()); }
    int colourCount() const;

    /// Applies the move rule. The count is 0 when it refuses, or when a number names no tube.
    Move play(int from, int to);
    /// Every move that the rule allows. Complete tubes cannot be lifted.
    std::vector<Move> legalMoves() const;

    /// Every tube is empty or complete.
    bool isWon() const;
    /// No tube is empty and no whole top run fits elsewhere. A part of a run may still be movable.
    bool isDeadEnd() const;

    /// Each tube's contents turned over, as the pipe game reads a battle level.
    Board upsideDown() const;

    auto operator<=>(const Board&) const = default;
};

/// Numbers the colours 1, 2, 3 ... in order of first appearance. Cells of 0 stay.
void renumberColours(std::span<int> cells);

} // namespace vialmix
