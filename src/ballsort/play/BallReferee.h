#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Bottle;
class DeadEndPoll;
class GameManager;

/// Watches a ball level for its end: a dead end, a win, or a bonus level's time running out.
class BallReferee final : public Behaviour {
public:
    explicit BallReferee(GameManager& game) : game_(game) {}

    DeadEndPoll* poll = nullptr;
    /// Levels won in this scene; bonus levels do not count.
    int winCount = 0;

    void watchNewLevel();
    void CheckEnd();
    void CheckDie() const;
    /// A level ends once; later calls do nothing.
    void Win(bool isTimeUp);
    void BattleEnd();

private:
    void onWake() override;

    void credit(const Bottle& bottle, int change);
    static void AdjustEvent(int wonLevel);
    void InvokeWin();

    GameManager& game_;
    bool isOver_ = false;
};

} // namespace vialmix
