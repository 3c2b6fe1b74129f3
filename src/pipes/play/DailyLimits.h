#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace vialmix {

class GameManager_W;

enum class LoseReason { time, move };

/// One attempt at a daily challenge, under its limits of pours and seconds. An attempt ends once:
/// pours that land after a loss change the board, but decide nothing until a revive.
class DailyLimits : public Behaviour {
public:
    explicit DailyLimits(GameManager_W& game) : game_(game) {}

    int MaxMove = 0;
    /// Falls when a pouring pipe is back at rest.
    int MoveLeft = 0;
    /// Seconds; they run from the player's first pour, and stand still under a shop or an offer.
    int TimeLeft = 0;
    bool CountDownStarted = false;
    /// The attempt's one revive was used.
    bool Revived = false;
    vialmix::LoseReason LoseReason = LoseReason::time;

    void StartDailyChallenge(bool restart, bool hintRestart);
    /// Does nothing outside a daily challenge, in a playback, or while it runs.
    void StartCountDown();
    void StopCountDown();
    void CheckOutOfMove();
    void OnTimeOut();
    void GameRevived();
    /// The attempt was lost and has not been revived.
    bool isLost() const;
    /// Closes the revive or lose form that a last pour brought up while the player was paying for
    /// a skip or the answer.
    void withdrawLoss();

    void UpdateMoveText() const;
    void UpdateTimeText() const;
    void UpdateDateText() const;
    /// 75 gives "1:15".
    static std::string IntToTimeString(int seconds);

private:
    Routine CountDownCo();
    void lose(vialmix::LoseReason reason);

    GameManager_W& game_;
    RoutineHandle countDownCo;
    bool lost_ = false;
};

} // namespace vialmix
