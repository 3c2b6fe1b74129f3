#pragma once

#include <vector>

#include "ballsort/shared/LevelChoice.h"

namespace vialmix {

/// The level that the bottle game plays, as it was read. With the mode button the game has a track
/// of its own; otherwise it shares the ball game's.
class WaterLevel {
public:
    /// A question-mark level. No water is hidden; it only goes without the dead-end test.
    bool isWh = false;
    /// A colour from 0, or -1, for each place of each bottle, bottom first.
    std::vector<std::vector<int>> data;

    /// The current level, as the player sees it.
    static int number();
    /// Counts the current level as passed, and makes the next one current.
    static void advance();
    /// The layers that the level lists ask of a bottle at this level. All levels play with four.
    static int SetBallCount();

    /// Reads the current level. One that cannot be read has no bottles.
    void LoadData(bool isRestart);

private:
    StandInLevel standIn_{949};
};

} // namespace vialmix
