#pragma once

#include "ui/hud/ReplayBar.h"

namespace vialmix {

class GameManager;
class TipActCtr;

/// The replay booster: its price, its controls, and the way back to the player's own game.
class BallReplay final : public Behaviour {
public:
    explicit BallReplay(GameManager& game) : game_(game) {}

    TipActCtr* driver = nullptr;
    ReplayBar bar;
    /// Keeps the player's taps from the board.
    Node* tipActMask = nullptr;

    /// From the start of a replay until the player has the level back.
    bool isShowing() const { return bar.root->active(); }

    /// The replay of the current level has been paid for.
    static bool IsAlreadyTip();
    void AdToTip();
    void StartTipAct();
    /// Pauses or resumes.
    void ZtTipAct() const;
    void StopTipAct();
    void PassTipAct();

    /// Every level start ends the replay before it; one that is made for a replay begins the next.
    void levelStarted();
    /// The replay has played the level to its end.
    void solved();

private:
    void onWake() override;

    void halt() const;
    void InvokeShowTipActPassView();
    void InvokePassTip();

    GameManager& game_;
};

} // namespace vialmix
