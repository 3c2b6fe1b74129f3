#pragma once

#include "platform/Preferences.h"
#include "support/Player.h"

namespace vialmix {

/// A player who has reached the battles.
class BattlePlayer : public Player {
public:
    static constexpr int kLevel = 23;

    using Player::Player;

    void bootToLobby() {
        bootAt(kLevel);
        tap("battleBtn");
        waitUntilOpen("pkView");
    }

    /// From the lobby or the result view, until the board can be played.
    void startRace() {
        tap("OpenVsView");
        waitUntil([this] { return !isOpen("vsView"); }, "the race to start");
        wait(0.2);
    }

    void resign() {
        if (canTap("Lose_Battle")) {
            return tap("Lose_Battle");
        }
        tap("RenShu");
        waitUntilOpen("renShuView");
        tap("RenShu");
    }

    /// Taps a button of the lobby and waits for its view.
    void visit(std::string_view button, std::string_view view) {
        tap(button);
        waitUntilOpen(view);
    }
};

} // namespace vialmix
