#pragma once

#include "ballsort/shared/MoveChannels.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Ball;
class BallBoard;
class BallLevel;
class Bottle;

/// Flies the balls of a move, one after the other: up, across and down.
class BallFlights final : public MoveChannels {
public:
    BallFlights(BallBoard& board, const BallLevel& level) : board_(board), level_(level) {}

    /// The level's moves less those undone: the count by which `flip` bottles turn over.
    int flipMoveCount = 0;

    /// The level is of the kind `flip` and shows such a bottle.
    bool CheckIsNeedFlip() const;
    void landAll() override;

private:
    /// One ball's way; times are seconds.
    struct Flight {
        float wait;
        /// False for a ball that is already lifted.
        bool rises;
        bool isFirst;
        Vec2 originMouth;
        Vec2 targetMouth;
        Vec2 restPosition;
    };

    void play(int channel, const MoveSave& move, bool isUndo) override;
    /// Returns the number of the move that is made or undone.
    int countMove(bool isUndo);
    /// Returns the seconds until it lands.
    static float fly(Ball& ball, const Flight& flight);
    void finish(int channel, Bottle& target);

    BallBoard& board_;
    const BallLevel& level_;
};

} // namespace vialmix
