/*
 * Turns a level's flat cell list into the runs, bottle arrays and moves built from it, going
 * through `board()` to do so. `Init` may rewrite `ids` itself, so whatever is read from the level
 * afterwards has the new colours. Stored solutions keep only pairs of containers counted from 1,
 * and the unit counts come back by replaying them.
 */
#include "rules/LevelData.h"

#include <algorithm>

namespace vialmix {
namespace {

constexpr int kFirstRecolouredLevel = 5;
constexpr int kLastRecolouredLevel = 50;

std::vector<WaterData> runsFromBottom(const Tube& tube) {
    std::vector<WaterData> runs;
    for (int place = 0; place < tube.size(); ++place) {
        if (runs.empty() || runs.back().type != tube[place]) {
            // The count starts at 0 because the increment below also counts this cell: 2, 2, 5
            // gives two units of 2, then one of 5.
            runs.push_back({tube[place], 0});
        }
        ++runs.back().count;
    }
    return runs;
}

} // namespace

LevelData& LevelData::Init(int currentLevel, bool isBattle) {
    // Must come before the loop, which reads `ids` through `board()`.
    recolourFor(currentLevel);
    pipeDatas.clear();
    for (const Tube& tube : board().tubes) {
        PipeData& pipe = pipeDatas.emplace_back(PipeData{runsFromBottom(tube)});
        if (!isBattle) {
            std::ranges::reverse(pipe.waterDatas);
        }
    }
    return *this;
}

void LevelData::recolourFor(int currentLevel) {
    if (currentLevel >= kFirstRecolouredLevel && currentLevel <= kLastRecolouredLevel) {
        renumberColours(ids);
    }
}

std::vector<std::vector<int>> LevelData::bottleCells() const {
    const std::vector<int> cells = board().cells();
    std::vector<std::vector<int>> bottles(cells.size() / kTubeCapacity);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        bottles[cell / kTubeCapacity].push_back(cells[cell] - 1);
    }
    return bottles;
}

std::vector<Move> LevelData::solution() const {
    Board position = board();
    std::vector<Move> moves;
    // Steps by pairs; an odd item at the end is ignored.
    for (std::size_t item = 0; item + 1 < hintPath.size(); item += 2) {
        // Each move is played on the position that the earlier ones left, so its count fits that
        // moment.
        moves.push_back(position.play(hintPath[item] - 1, hintPath[item + 1] - 1));
    }
    return moves;
}

void LevelData::setSolution(const std::vector<Move>& moves) {
    minSteps = static_cast<int>(moves.size());
    hintPath.clear();
    for (const Move& move : moves) {
        hintPath.push_back(move.from + 1);
        hintPath.push_back(move.to + 1);
    }
}

} // namespace vialmix
