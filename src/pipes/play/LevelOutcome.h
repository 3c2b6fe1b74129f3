#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class GameManager_W;

/// What follows a level that is won or skipped, and the first-time views of the next one.
class LevelOutcome : public Behaviour {
public:
    explicit LevelOutcome(GameManager_W& game) : game_(game) {}

    /// Blocks every tap between a win and its views.
    Node* mask = nullptr;

    /// Normal levels won since the scene was loaded.
    int winCount = 0;
    /// The running win came from a skip.
    bool isAdPass = false;
    /// The next `CheckSomething` shows nothing.
    bool isDonotShowView = true;

    /// Wins the battle or the level, once.
    void boardSolved();
    void LevelWin(bool adPass);
    void AdjustEvent();
    void InvokeWin();

    /// Asks for the ad whose reward is `skip`.
    void AdToPass();
    /// A skip that has been paid for: the level counts as won.
    void skip();
    /// Goes straight to the next level, without the win views.
    void PassCallBack();

    /// For a normal level start; `quiet` for one that is to show nothing.
    void scheduleFirstTimeViews(bool quiet);
    void CheckSomething();
    /// Forgets what an earlier level start has scheduled.
    void reset();

    bool CanShowReview() const;
    void ShowReview();

private:
    void winNormalLevel(bool adPass);
    void winDailyChallenge() const;
    void finishSkip();

    GameManager_W& game_;
};

} // namespace vialmix
