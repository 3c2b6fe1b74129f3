#pragma once

#include <string>
#include <vector>

#include "core/state/MonoSingleton.h"
#include "pipes/GameMode.h"
#include "rules/Move.h"
#include "ui/game/DailyGame.h"

namespace vialmix {

class AnswerPlayback;
class DailyLimits;
class LevelOutcome;
class NoMoveSignal;
class PipeBoosters;
class PipeGuide;
class PipeManager;

/// The pipe game's controller: it starts levels, records pours and decides what follows each one.
/// The rest is the work of its collaborators in pipes/play, which sit on the same node.
class GameManager_W : public MonoSingleton<GameManager_W>, public DailyGame {
public:
    // Set by `addPipeGame`.
    PipeManager* board = nullptr;
    PipeBoosters* boosters = nullptr;
    AnswerPlayback* playback = nullptr;
    DailyLimits* daily = nullptr;
    LevelOutcome* outcome = nullptr;
    NoMoveSignal* noMove = nullptr;
    PipeGuide* guide = nullptr;

    vialmix::GameMode GameMode = GameMode::Normal;
    vialmix::GameStatus GameStatus = GameStatus::Start;
    /// The pours of this level, the newest last.
    std::vector<Move> moveStack;
    /// A win was counted for this level.
    bool AlreadyWon = false;
    /// The answer was opened in this level, which costs a daily challenge its crown.
    bool UnlockedHint = false;
    bool isBattle = false;
    /// A developer switch: every end screen fills its gift.
    bool FlurryMode = false;
    std::string Version;

    /// `hintRestart` marks the restarts before and after a playback.
    void StartLevel(bool restart, bool hintRestart);
    void StartLevel(vialmix::GameMode gameMode);
    /// Keeps an added pipe and an opened answer.
    void GameRestart(bool hintRestart);
    /// Brings the board and every tween to rest. Pours that this cuts short decide nothing.
    void GameInit();
    void LevelAddOne();
    void PushMove(int from, int to, int count);
    void PopMove();

    bool isDaily() const { return GameMode == GameMode::DailyChallenge; }
    /// Lands the pours in flight before the player leaves the board. False when one of them ended
    /// the level, whose outcome then comes first.
    bool settleBeforeLeaving() const;

    GameKind kind() const override { return GameKind::Pipes; }
    PlayMode mode() const override;
    bool isReplaying() const override;
    int wins() const override;
    void startLevel() override { StartLevel(false, false); }
    void unblockTaps() override;
    void addUndos(int count) override;
    void refillUndos() override;
    void grantContainer() override;
    void grantTutorialContainer() override;
    void grantReplay() override;
    void skipLevel() override;
    void leaveReplay() override;
    Node* toolButton(BoostType tool) const override;
    Node* containerNode(int index) const override;
    BoardSnapshot snapshot() const override;
    void setBattleMode(bool on) override;
    void endBattle() override;
    void forceWin() override;
    void startDailyChallenge() override { StartLevel(GameMode::DailyChallenge); }
    void leaveDailyChallenge() override;
    void restartDailyChallenge() override { GameRestart(false); }
    void revive() override;
    std::string_view loseReasonName() const override;

private:
    void onWake() override;
    void StartNormalLevel(int level, bool restart) const;
    void resetLevelState();
    void dropPours();
    void scoreInBattle(int score) const;
    void onPourStarted(Move move);
    void onPipeReturned() const;

    bool droppingPours_ = false;
};

} // namespace vialmix
