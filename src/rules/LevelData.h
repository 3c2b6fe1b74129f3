#pragma once

#include <vector>

#include "rules/Board.h"
#include "rules/PipeData.h"

namespace vialmix {

/// A parsed level text of any shape.
struct LevelData {
    /// Cells, container after container and bottom first: 0 for empty, or a colour from 1.
    std::vector<int> ids;
    /// Built by `Init`; never part of the text.
    std::vector<PipeData> pipeDatas;
    int minSteps = 0;
    /// Pairs (from, to) of containers counted from 1; empty when no solution is stored.
    std::vector<int> hintPath;
    /// Seconds; bonus levels only.
    int bonusTime = 0;

    /// Recolours the level and builds `pipeDatas`. A battle's pipes are read upside down.
    LevelData& Init(int currentLevel, bool isBattle);
    /// While the player is on levels 5 to 50, colours are renumbered by first appearance.
    void recolourFor(int currentLevel);

    Board board() const { return Board::fromCells(ids); }
    /// One array of four cells for each bottle, bottom first: a colour from 0, or -1 for empty.
    std::vector<std::vector<int>> bottleCells() const;

    bool hasSolution() const { return hintPath.size() >= 2; }
    /// `hintPath` with containers counted from 0, and the units that each move carries.
    std::vector<Move> solution() const;
    /// Sets `hintPath` and `minSteps`.
    void setSolution(const std::vector<Move>& moves);
};

} // namespace vialmix
