/*
 * Runs a level from start to result, for normal, daily and battle play, by steering the board,
 * boosters, playback, daily limits and outcome. The board's signals drive it: a pour that starts
 * is recorded as a move, and one that returns is counted and then checked for a win or a loss.
 * Each start first clears the state of the level before. Pours still in the air must be settled
 * before a restart or a change of mode, so that they don't count in the wrong place.
 */
#include "pipes/GameManager_W.h"

#include <limits>

#include "core/services/analytics/FlurryEvents.h"
#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "core/state/TimerHandler.h"
#include "engine/scene/Node.h"
#include "pipes/board/Pipe.h"
#include "pipes/board/PipeManager.h"
#include "pipes/hud/GameUIForm.h"
#include "pipes/play/AnswerPlayback.h"
#include "pipes/play/DailyLimits.h"
#include "pipes/play/LevelOutcome.h"
#include "pipes/play/NoMoveSignal.h"
#include "pipes/play/PipeBoosters.h"
#include "pipes/play/PipeGuide.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "ui/game/GameEvents.h"
#include "ui/game/WinHandOver.h"
#include "ui/views/BtnTipCtr.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

void GameManager_W::onWake() {
    MonoSingleton::onWake();
    becomeCurrent(*this);
    Version = settings().text("version");

    board->pourStarted.connect(this, &GameManager_W::onPourStarted);
    board->targetFilled.connect(this, [] { GameUIForm::instance->SetTopButtons(true); });
    board->pipeCompleted.connect(this, [this] { scoreInBattle(1); });
    board->pipeReturned.connect(this, &GameManager_W::onPipeReturned);
}

void GameManager_W::StartLevel(vialmix::GameMode gameMode) {
    GameMode = gameMode;
    StartLevel(false, false);
}

void GameManager_W::StartLevel(bool restart, bool hintRestart) {
    // True only for a plain restart outside battle; one that comes from a hint neither offers the
    // skip button nor asks for an interstitial.
    const bool isManualRestart = restart && !hintRestart && !isBattle;
    GameSenceViewCtr::instance->passBtn->setActive(isManualRestart);
    // Comes before the mode is chosen, because both branches build on cleared boosters, playback
    // and move history.
    resetLevelState();

    if (isDaily()) {
        daily->StartDailyChallenge(restart, hintRestart);
    } else {
        StartNormalLevel(dataManager().UserData.Level(), restart);
        outcome->scheduleFirstTimeViews(restart || isBattle || hintRestart);
        if (isManualRestart) {
            requestInterstitialIfDue();
        }
    }
    gameEvents().levelStarted.emit();
}

void GameManager_W::resetLevelState() {
    noMove->stop();
    playback->reset();
    daily->StopCountDown();
    outcome->reset();
    boosters->reset();
    GameStatus = GameStatus::Start;
    AlreadyWon = false;
    moveStack.clear();
    TimerHandler::Instance()->StartTimer();

    GameUIForm& form = *GameUIForm::instance;
    form.refreshLevelText();
    form.SetUICG(GameMode);
    form.HideAnswerBox(GameMode);
    form.SetTopButtons(true);
}

void GameManager_W::StartNormalLevel(int level, bool restart) const {
    guide->revealFeatures();
    BtnTipCtr::Instance()->CheckTip();
    FlurryEvents::instance->LevelStartEvent();
    if (!dataManager().ReadLevel(level, isBattle)) {
        // The last level's board must not stand in for this one, and only a skip leads on.
        dataManager().LevelData = {};
        GameSenceViewCtr::instance->passBtn->setActive(!isBattle);
    }
    // Runs even when reading failed, and then builds from the emptied level data.
    board->Init();
    guide->GuideHandler(level);
    if (isBattle) {
        gameEvents().battleLevelRead.emit(restart);
    }
}

void GameManager_W::GameRestart(bool hintRestart) {
    logError("GameRestart");
    // Pours and tweens of the old board are finished before the new one is set up.
    GameInit();
    // Both flags are read before StartLevel(), which resets the boosters and the playback; what
    // the player had is given back afterwards.
    const bool hadAddedPipe = boosters->PipeAdded();
    const bool hadAnswer = UnlockedHint;
    StartLevel(true, hintRestart);
    if (hadAddedPipe) {
        boosters->addPipe();
    }
    if (hadAnswer && isDaily()) {
        UnlockedHint = true;
        GameUIForm::instance->ShowAnswerAD->setActive(false);
    }
}

void GameManager_W::GameInit() {
    noMove->stop();
    dropPours();
    completeAllTweens();
}

void GameManager_W::dropPours() {
    // While this is set, a returning pipe still uses up a move but is not judged, and battle
    // scores are not emitted.
    droppingPours_ = true;
    board->finishPours();
    droppingPours_ = false;
}

bool GameManager_W::settleBeforeLeaving() const {
    // Pours finish without droppingPours_ here, so a last one can still win or lose the level. The
    // result is therefore read only afterwards.
    board->finishPours();
    return !AlreadyWon && !daily->isLost();
}

void GameManager_W::LevelAddOne() {
    UserData& player = dataManager().UserData;
    // Stays at the largest int instead of overflowing.
    player.SetLevel(player.Level() + (player.Level() < std::numeric_limits<int>::max() ? 1 : 0));
}

void GameManager_W::onPourStarted(Move move) {
    daily->StartCountDown();
    GameUIForm::instance->SetTopButtons(false);
    // The move is recorded when the pour starts, whereas MoveLeft goes down only when the pipe
    // returns.
    PushMove(move.from, move.to, move.count);
    noMove->stop();
}

void GameManager_W::onPipeReturned() const {
    playback->AutoPlayNext = true;
    daily->MoveLeft -= 1;
    // The bookkeeping above applies to every return; the judging below is skipped once the level
    // is decided, a replay is ending or pours are being dropped.
    if (droppingPours_ || AlreadyWon || daily->isLost() || playback->isEnding()) {
        return;
    }
    // The win is checked before the moves run out, so that solving the board with the last move
    // counts as a win.
    if (board->CheckWin()) {
        outcome->boardSolved();
        return;
    }
    daily->CheckOutOfMove();
    // snapshot() reports this same state as moving, so the search for a dead end waits for a later
    // return.
    if (!board->CheckCanUseTool()) {
        return;
    }
    // A replay gets no hint about missing moves, even if the board looks stuck on its way.
    if (board->CheckLose() && !playback->AutoPlay) {
        noMove->ToolBlink(boosters->PipeAdded());
    } else {
        noMove->stop();
    }
}

void GameManager_W::PushMove(int from, int to, int count) {
    moveStack.emplace_back(from, to, count);
    daily->UpdateMoveText();
}

void GameManager_W::PopMove() {
    const Move move = moveStack.back();
    moveStack.pop_back();
    daily->UpdateMoveText();
    // Points are taken off before takeBack(), while the pipes still show the Completed status that
    // the move left them with.
    for (const int id : {move.from, move.to}) {
        if (board->Pipes.at(id)->status == PipeStatusEnum::Completed) {
            scoreInBattle(-1);
        }
    }
    board->takeBack(move);
}

void GameManager_W::scoreInBattle(int score) const {
    // Both ways of scoring pass through here: 1 for a completed pipe and -1 for one that an undo
    // opens again.
    if (isBattle && !droppingPours_) {
        gameEvents().battleScored.emit(score);
    }
}

PlayMode GameManager_W::mode() const {
    // Daily is tested first, so it wins should isBattle be set as well.
    if (isDaily()) {
        return PlayMode::Daily;
    }
    return isBattle ? PlayMode::Battle : PlayMode::Normal;
}

bool GameManager_W::isReplaying() const {
    return playback->AutoPlay || playback->isEnding();
}

int GameManager_W::wins() const {
    return outcome->winCount;
}

void GameManager_W::unblockTaps() {
    outcome->mask->setActive(false);
}

void GameManager_W::addUndos(int count) {
    boosters->UndoIncrease(count);
}

void GameManager_W::refillUndos() {
    boosters->OnUndoRwdADEnd();
}

void GameManager_W::grantContainer() {
    boosters->OnAddPipeRwdADEnd();
}

void GameManager_W::grantTutorialContainer() {
    boosters->AddPipe_Guide();
}

void GameManager_W::grantReplay() {
    playback->OnShowAnswerRwdADEnd();
}

void GameManager_W::skipLevel() {
    outcome->skip();
}

void GameManager_W::leaveReplay() {
    playback->InvokePassTip();
}

Node* GameManager_W::toolButton(BoostType tool) const {
    // Null as long as the form does not exist.
    return GameUIForm::instance ? GameUIForm::instance->toolNode(tool) : nullptr;
}

Node* GameManager_W::containerNode(int index) const {
    // An index outside the board gives null instead of reaching past the pipes.
    const bool exists = index >= 0 && index < std::ssize(board->Pipes);
    return exists ? board->Pipes[index]->btntransform : nullptr;
}

BoardSnapshot GameManager_W::snapshot() const {
    BoardSnapshot shot;
    shot.level = isBattle ? GameState::battleLevel() : GameState::chosenLevel();
    if (isDaily()) {
        // A daily challenge is known by its day of the year, which replaces the level chosen
        // above.
        shot.level = dataManager().DailyChallengeData.DayOfYear;
    }
    for (const Tube& tube : board->contents().tubes) {
        std::vector<int>& units = shot.tubes.emplace_back();
        for (int place = 0; place < tube.size(); ++place) {
            units.push_back(tube[place]);
        }
    }
    // Counted from 1, so that 0 can mean that nothing is lifted: the pipe with Id 0 gives 1.
    shot.lifted = board->SellectedPipe ? board->SellectedPipe->Id + 1 : 0;
    shot.moving = !board->CheckCanUseTool();
    return shot;
}

void GameManager_W::setBattleMode(bool on) {
    // A pour that lands after the switch would be judged by the other mode's rules.
    dropPours();
    outcome->reset();
    isBattle = on;
    GameUIForm::instance->BattleGame(on);
}

void GameManager_W::endBattle() {
    dropPours();
    noMove->stop();
}

void GameManager_W::forceWin() {
    outcome->boardSolved();
}

void GameManager_W::leaveDailyChallenge() {
    // Without this test, a call from another mode would restart the level in progress.
    if (isDaily()) {
        StartLevel(GameMode::Normal);
    }
}

void GameManager_W::revive() {
    daily->GameRevived();
}

std::string_view GameManager_W::loseReasonName() const {
    // Every reason other than time is reported as "move".
    return daily->LoseReason == LoseReason::time ? "time" : "move";
}

} // namespace vialmix
