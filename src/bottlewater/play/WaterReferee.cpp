/*
 * Signals drive the judging: a landed bottle starts the dead-end poll, a started move stops it,
 * and a completed bottle has the board checked for a win. `isWon_` ties the two verdicts together:
 * once it is set, CheckDie() reports nothing until watchNewLevel() clears it.
 */
#include "bottlewater/play/WaterReferee.h"

#include "ballsort/shared/DeadEndPoll.h"
#include "ballsort/shared/WinDelay.h"
#include "bottlewater/GameManager_Water.h"
#include "bottlewater/GuideCtr_Water.h"
#include "bottlewater/play/WaterPours.h"
#include "bottlewater/play/WaterTaps.h"
#include "core/audio/ControlSound.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/GameState.h"
#include "economy/win/UnpaidWinCoins.h"
#include "platform/Preferences.h"
#include "ui/game/TimerNames.h"
#include "ui/game/WinHandOver.h"
#include "ui/views/GameDiedCtr.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

void WaterReferee::onWake() {
    poll_.due.connect(this, &WaterReferee::CheckDie);
    game_.pours->moveStarted.connect(&poll_, &DeadEndPoll::stop);
    for (Bottle_Water* bottle : game_.board.bottles) {
        bottle->landed.connect(&poll_, &DeadEndPoll::StartCheckDie);
        bottle->completed.connect(this, &WaterReferee::CheckEnd);
    }
}

void WaterReferee::watchNewLevel() {
    isWon_ = false;
    playGoesOn();
    poll_.StartCheckDie();
}

void WaterReferee::playGoesOn() {
    GameDiedCtr::instance->CloseDie();
}

void WaterReferee::CheckEnd() {
    if (game_.board.isSolved()) {
        Win();
    }
}

void WaterReferee::CheckDie() const {
    if (!isWon_ && !game_.level.isWh && !GameSenceViewCtr::instance->isWinViewOpen() &&
        game_.board.position().isDeadEnd()) {
        GameDiedCtr::instance->Die();
    }
}

void WaterReferee::Win() {
    // The exchange sets the flag and returns its old value, so a second call leaves before it can
    // advance the level again.
    if (std::exchange(isWon_, true)) {
        return;
    }
    poll_.stop();
    playGoesOn();
    game_.taps->deselect();
    GuideCtr_Water::instance->closeGuide2();
    GuideCtr_Water::instance->closeGuide4();
    WaterLevel::advance();
    if (!ContrastTestCtr::V33IsWaterBtn()) {
        // This is read after advance(), so the next level's number is stored: winning level 7
        // stores 8.
        plainStore().setInt(kLevelPlayingKey, WaterLevel::number());
    }
    game_.hud.mask->setActive(true);
    UnpaidWinCoins::keepForTheWin();
    // `winCount` rises only in InvokeWin(), after the delay, so the present win has to be added
    // here.
    GameSenceViewCtr::prepareWinView(winCount + 1);
    invoke(kInvokeWinCall, winViewDelay(), &WaterReferee::InvokeWin);
    FlurryEvents::instance->LevelPassEvent(false);
}

void WaterReferee::InvokeWin() {
    game_.hud.mask->setActive(false);
    ControlSound::instance->PlaySoundWin();
    ++winCount;
    GameSenceViewCtr::instance->openWinView();
    requestInterstitialIfDue();
}

} // namespace vialmix
