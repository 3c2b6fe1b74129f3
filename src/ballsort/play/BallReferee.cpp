/*
 * Decides when a ball level is solved or stuck and passes the result on. onWake connects the
 * signals: completed bottles lead to CheckEnd, landings start the dead-end poll, and the poll
 * leads to CheckDie. `isOver_` lets a level end only once, until watchNewLevel clears it. Win
 * settles coins and progress at once, while the win view follows later through InvokeWin.
 */
#include "ballsort/play/BallReferee.h"

#include "ballsort/GameManager.h"
#include "ballsort/board/BallBoard.h"
#include "ballsort/bonus/BonusCtr.h"
#include "ballsort/play/BallFlights.h"
#include "ballsort/play/BallTaps.h"
#include "ballsort/replay/BallReplay.h"
#include "ballsort/shared/DeadEndPoll.h"
#include "ballsort/shared/WinDelay.h"
#include "challenges/tutorial/GuideCtr.h"
#include "core/audio/ControlSound.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/GameState.h"
#include "economy/win/UnpaidWinCoins.h"
#include "ui/game/GameEvents.h"
#include "ui/game/Milestones.h"
#include "ui/game/TimerNames.h"
#include "ui/game/WinHandOver.h"
#include "ui/views/GameDiedCtr.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

constexpr float kFirstPollDelay = 3;
} // namespace

void BallReferee::onWake() {
    poll->due.connect(this, &BallReferee::CheckDie);
    game_.flights->moveStarted.connect(poll, &DeadEndPoll::stop);
    for (Bottle* bottle : game_.board->bottles) {
        bottle->landed.connect(poll, &DeadEndPoll::StartCheckDie);
        bottle->scored.connect(this, &BallReferee::credit);
        bottle->completed.connect(this, &BallReferee::CheckEnd);
    }
    game_.bonus->timeUp.connect(this, [this] {
        // Balls that are already on their way still earn their coins.
        game_.flights->landAll();
        // If that landing solves the board and CheckEnd has already ended the level, `isOver_`
        // makes this call return without effect.
        Win(true);
    });
}

void BallReferee::watchNewLevel() {
    // Left set, the flag of the last win would make CheckEnd and Win return at once in the new
    // level.
    isOver_ = false;
    GameDiedCtr::instance->CloseDie();
    poll->startAfter(kFirstPollDelay);
}

void BallReferee::credit(const Bottle& bottle, int change) {
    if (game_.mode() == PlayMode::Battle) {
        gameEvents().battleScored.emit(change);
    } else if (game_.mode() == PlayMode::Bonus) {
        game_.bonus->creditBottle(bottle.tube()[0], change, bottle.point_up->worldPosition());
    }
}

void BallReferee::CheckEnd() {
    if (isOver_ || !game_.board->isSolved()) {
        return;
    }
    if (game_.isBattle) {
        BattleEnd();
        gameEvents().battleSolved.emit();
    } else {
        Win(false);
    }
}

void BallReferee::CheckDie() const {
    // This branch also withdraws an earlier dead end once the board has a move again.
    // Question-mark levels do not report one at all.
    if (isOver_ || game_.level.isWh || GameSenceViewCtr::instance->isWinViewOpen() ||
        !game_.board->position().isDeadEnd()) {
        GameDiedCtr::instance->CloseDie();
        return;
    }
    // BallBoosters::PassCallBack hides this button, so a dead end makes sure that it can be used.
    game_.hud.skipBtnObj->setActive(true);
    GameDiedCtr::instance->Die();
}

void BallReferee::BattleEnd() {
    // Setting the flag here keeps later completions and polls of the same battle from having any
    // effect.
    isOver_ = true;
    poll->stop();
    GameDiedCtr::instance->CloseDie();
}

void BallReferee::Win(bool isTimeUp) {
    // The exchange sets the flag and returns its old value, so only the first call goes on.
    if (std::exchange(isOver_, true)) {
        return;
    }
    poll->stop();
    GameDiedCtr::instance->CloseDie();
    // A solved replay ends here, before any coins, level progress or win count.
    if (game_.isTipActing) {
        game_.replay->solved();
        return;
    }

    // The mask stays up until InvokeWin takes it down, which covers the whole delay before the win
    // view.
    game_.hud.mask->setActive(true);
    game_.taps->deselect();
    if (GuideCtr::instance) {
        GuideCtr::instance->closeGuide2();
        GuideCtr::instance->closeGuide4();
    }
    // Read before SetChosenLevel moves on: after a win of level 7 the chosen level is 8, but
    // AdjustEvent still counts 7.
    const int wonLevel = GameState::chosenLevel();
    if (wonLevel == 1) {
        GameSenceViewCtr::instance->BeforeChangeSkin();
    }
    // A coin level's win is not counted.
    GameSenceViewCtr::prepareWinView(winCount + (game_.isCoin ? 0 : 1));
    // A coin level pays out what was collected and leaves the chosen level as it is.
    if (game_.isCoin) {
        game_.bonus->Win();
        GameState::coin.ChangeValue(game_.bonus->coinCount);
        if (isTimeUp) {
            game_.bonus->HfAct_Over();
        }
    } else {
        GameState::SetChosenLevel(wonLevel + 1);
    }
    UnpaidWinCoins::keepForTheWin();
    invoke(kInvokeWinCall, game_.isCoin ? kShortWinDelay : winViewDelay(), &BallReferee::InvokeWin);
    FlurryEvents::instance->LevelPassEvent(game_.isCoin);
    AdjustEvent(wonLevel);
}

void BallReferee::AdjustEvent(int wonLevel) {
    countPassedLevel(wonLevel);
}

void BallReferee::InvokeWin() {
    game_.hud.mask->setActive(false);
    ControlSound::instance->PlaySoundWin();
    if (!game_.isCoin) {
        // Reaches the number that Win already gave to prepareWinView: after 4 counted wins, 5 was
        // prepared there and is stored here, before the view is shown.
        ++winCount;
    }
    showRankOrWinView();
    requestInterstitialIfDue();
}

} // namespace vialmix
