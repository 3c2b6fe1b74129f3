#pragma once

#include <string_view>

#include "ui/game/Game.h"

namespace vialmix {

/// A game that can play the daily challenge, as the daily forms see it.
class DailyGame : public Game {
public:
    /// What a revive adds to the limits.
    static constexpr int kReviveMoves = 3;
    static constexpr int kReviveSeconds = 30;

    /// None unless the game being played is one.
    static DailyGame* current() { return dynamic_cast<DailyGame*>(Game::current()); }

    /// Starts the level of the day that is selected in the calendar.
    virtual void startDailyChallenge() = 0;
    /// Returns to the player's own level; does nothing in normal mode.
    virtual void leaveDailyChallenge() = 0;
    virtual void restartDailyChallenge() = 0;
    virtual void revive() = 0;
    /// "time" or "move".
    virtual std::string_view loseReasonName() const = 0;
};

} // namespace vialmix
