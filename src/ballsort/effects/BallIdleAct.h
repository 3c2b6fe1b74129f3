#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class BallBoard;

/// Lets the balls of one colour after another play their skin's idle act.
class BallIdleAct final : public Behaviour {
public:
    explicit BallIdleAct(const BallBoard& board) : board_(board) {}

    /// Picks another colour than the last; a board of one colour keeps that.
    void playNext();

private:
    const BallBoard& board_;
    int lastColour_ = -1;
};

} // namespace vialmix
