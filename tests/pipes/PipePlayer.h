#pragma once

#include <vector>

#include "core/state/DataManager.h"
#include "pipes/GameManager_W.h"
#include "pipes/board/Pipe.h"
#include "pipes/board/PipeManager.h"
#include "support/Player.h"

namespace vialmix {

/// A player of the pipe game whom no first-time view interrupts.
class PipePlayer : public Player {
public:
    /// High enough that a board keeps the colours that a test gives it.
    static constexpr int kLevel = 60;

    using Player::Player;

    void start(int level = kLevel) {
        bootAt(level);
        game().StartLevel(true, true);
        wait(0.5);
    }

    /// Replaces the pipes of the running level.
    void setBoard(const Tubes& tubes) {
        LevelData level;
        for (std::vector<int> cells : tubes) {
            cells.resize(kTubeCapacity);
            level.ids.insert(level.ids.end(), cells.begin(), cells.end());
        }
        dataManager().LevelData = level.Init(kLevel, false);
        game().board->Init();
        wait(0.05);
    }

    /// Starts a pour and leaves it in the air.
    void pour(int from, int to) {
        tube(from);
        tube(to);
    }

    static GameManager_W& game() { return *GameManager_W::Instance(); }
    /// Counted from 1.
    static Pipe& pipe(int number) { return *game().board->Pipes.at(number - 1); }
};

} // namespace vialmix
