#pragma once

#include <vector>

#include "rules/Move.h"

namespace vialmix {

/// The pipe game's saved normal game. It is read at start-up and never written.
struct NormalSave {
    int level = -1;
    int undoCount = 0;
    /// Four cells to a pipe, as in a level text.
    std::vector<int> ids;
    bool addPipeOrNot = false;
    std::vector<Move> moves;
};

/// The pipe game's saved daily challenge.
struct DailyChallengeSave : NormalSave {
    bool unlockedHint = false;
    /// In seconds.
    int timeLeft = 0;
    bool revived = false;
    int maxMove = 0;
};

} // namespace vialmix
