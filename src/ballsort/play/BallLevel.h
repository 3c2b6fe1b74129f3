#pragma once

#include <vector>

#include "ballsort/board/Bottle.h"
#include "ballsort/shared/LevelChoice.h"
#include "rules/LevelFolder.h"
#include "rules/Move.h"
#include "ui/game/Game.h"

namespace vialmix {

/// The level that the ball game plays, as it was read.
class BallLevel {
public:
    /// A question-mark level.
    bool isWh = false;
    /// `lvWithTip` when the level offers the replay of its solution.
    BottleType bottleType = BottleType::none;
    /// A colour from 0, or -1, for each place of each bottle, bottom first.
    std::vector<std::vector<int>> data;
    /// Origins and targets of the stored solution's steps, as places of the board.
    std::vector<int> data_battle_0;
    std::vector<int> data_battle_1;
    /// Seconds; bonus levels only.
    int bonusTime = 0;

    /// Chooses and reads the current level of that mode. One that cannot be read has no bottles.
    void LoadData(PlayMode mode, bool isRestart);

    int stepCount() const { return static_cast<int>(data_battle_0.size()); }
    bool offersReplay() const { return bottleType == BottleType::lvWithTip && stepCount() > 0; }

private:
    LevelFile chooseFile(PlayMode mode, bool isRestart);
    void takeSolution(const std::vector<Move>& solution);

    StandInLevel standIn_{1949};
};

} // namespace vialmix
