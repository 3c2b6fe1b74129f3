#pragma once

#include "engine/scene/Signal.h"

namespace vialmix {

/// What the game being played tells the features around it. Each feature connects when it wakes.
struct GameEvents {
    /// Any level start, restarts included.
    Signal<> levelStarted;
    /// The daily first-win gift may be offered now.
    Signal<> giftMayOpen;
    /// The wheel's button should look at the level again.
    Signal<> wheelMayUnlock;
    /// A level was won and the rank list may show the rise. A listener that opens the list sets the
    /// flag, and opens the win view itself afterwards.
    Signal<bool&> rankMayRise;

    /// A battle level was read; true on a restart.
    Signal<bool> battleLevelRead;
    /// A container was completed (1) or its completion was taken back (-1).
    Signal<int> battleScored;
    Signal<> battleSolved;
    Signal<> battleSkipped;
    /// The player tapped the button that gives the match up.
    Signal<> battleResigned;

    /// The selected day was won; true when that earns its crown.
    Signal<bool> dailyWon;
};

GameEvents& gameEvents();

} // namespace vialmix
