#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class DeadEndPoll;
class GameManager_Water;

/// Watches a level of the bottle game for a dead end or a win.
class WaterReferee final : public Behaviour {
public:
    WaterReferee(GameManager_Water& game, DeadEndPoll& poll) : game_(game), poll_(poll) {}

    /// Levels won in this scene.
    int winCount = 0;

    void watchNewLevel();
    /// Takes the dead-end toast down, until the next dead end.
    void playGoesOn();
    bool isWon() const { return isWon_; }

    void CheckEnd();
    void CheckDie() const;
    /// A level is won once; later calls do nothing.
    void Win();

private:
    void onWake() override;
    void InvokeWin();

    GameManager_Water& game_;
    DeadEndPoll& poll_;
    bool isWon_ = false;
};

} // namespace vialmix
