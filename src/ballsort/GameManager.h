#pragma once

#include "ballsort/play/BallLevel.h"
#include "ballsort/shared/BottleHud.h"
#include "ballsort/shared/UndoHistory.h"
#include "ui/game/Game.h"

namespace vialmix {

class BallBoard;
class BallBoosters;
class BallFlights;
class BallReferee;
class BallReplay;
class BallTaps;
class BonusCtr;

/// How a level is started; the default starts the current level afresh.
struct LevelStart {
    bool isRestart = false;
    /// Builds the board without the level-start hook and without a change of scene.
    bool isPreLoad = false;
    /// For the replay of the solution, and for the player after such a replay.
    bool isTipAct = false;
    bool isTipActOver = false;
};

/// The controller of the ball game. It starts the levels, and holds the parts that play them.
class GameManager final : public Behaviour, public Game {
public:
    static inline Handle<GameManager> instance;

    /// It starts the scene's first level, and gives neither auto-move nor marks.
    bool isLS = true;
    /// The scene plays timed bonus levels.
    bool isCoin = false;
    bool isBattle = false;
    /// The level was started for the replay of its solution.
    bool isTipActing = false;

    BallLevel level;
    UndoHistory history;
    BottleHud hud;
    /// Take the places of the level caption and of the replay button.
    Node* bonusTitle = nullptr;
    Node* battleTitle = nullptr;
    Node* resignButton = nullptr;

    BallBoard* board = nullptr;
    BallTaps* taps = nullptr;
    BallFlights* flights = nullptr;
    BallReferee* referee = nullptr;
    BallBoosters* boosters = nullptr;
    BallReplay* replay = nullptr;
    BonusCtr* bonus = nullptr;

    void Play(LevelStart start);
    void Restart() { Play({.isRestart = true}); }
    /// Lays the board out for its number of bottles. The first layout of a level runs the hook.
    void SetBottleSize();
    /// The level-start hook: tutorials, the placing of the balls, and at most one prompt.
    void FirstSetBall_IE();
    /// Balls to a bottle.
    static constexpr int ballCount() { return kTubeCapacity; }
    static constexpr int SetBallCount() { return ballCount(); }

    GameKind kind() const override { return GameKind::Balls; }
    PlayMode mode() const override;
    bool isReplaying() const override;
    int wins() const override;
    void startLevel() override { Play({}); }
    void unblockTaps() override { hud.mask->setActive(false); }
    void addUndos(int count) override;
    void refillUndos() override;
    void grantContainer() override;
    void grantTutorialContainer() override;
    void grantReplay() override;
    void skipLevel() override;
    void leaveReplay() override;
    Node* toolButton(BoostType tool) const override { return hud.buttonOf(tool); }
    Node* containerNode(int index) const override;
    BoardSnapshot snapshot() const override;
    void setBattleMode(bool on) override;
    void endBattle() override;
    void setMoveHints(bool on) override;
    void forceWin() override;

private:
    void onEnable() override;
    void onStart() override;

    void LoadLevel(const LevelStart& start);
    void showMode(bool isRestart) const;
    void showLevelPrompt();
    Routine FirstSetBall();

    /// The next layout is the first of a level.
    bool isFirstSetBall = true;
    /// The next level start shows no prompt: the scene's first, a restart, the return from battles.
    bool isDonotShowView = true;
};

} // namespace vialmix
