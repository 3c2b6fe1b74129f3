/*
 * Turns a solved or skipped level into its consequences. boardSolved and finishSkip both lead to
 * LevelWin, which marks the win and then branches to the playback's ending, the daily end screen
 * or the normal win; battles only emit their signals. A normal win advances the level at once but
 * shows its views later, through a delayed InvokeWin, with the mask up in between. Delayed calls
 * carry names, so that they can be cancelled or looked up.
 */
#include "pipes/play/LevelOutcome.h"

#include <algorithm>

#include "core/services/ads/ADManager.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/services/analytics/FlurryManager.h"
#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "core/state/OnceFlag.h"
#include "core/state/PublicPara.h"
#include "core/state/SaveHandler.h"
#include "core/state/TimerHandler.h"
#include "economy/win/UnpaidWinCoins.h"
#include "engine/scene/Node.h"
#include "pipes/GameManager_W.h"
#include "pipes/play/AnswerPlayback.h"
#include "pipes/play/DailyLimits.h"
#include "pipes/play/NoMoveSignal.h"
#include "pipes/play/PipeGuide.h"
#include "ui/forms/UIManager.h"
#include "ui/game/BoosterPayment.h"
#include "ui/game/GameEvents.h"
#include "ui/game/LevelPrompts.h"
#include "ui/game/Milestones.h"
#include "ui/game/TimerNames.h"
#include "ui/game/WinHandOver.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

constexpr float kWinViewDelay = 1;
constexpr float kWinViewDelayAfterSkip = 0.05f;
constexpr float kSkipDelay = 0.1f;
constexpr float kFirstTimeViewDelay = 2;
constexpr TimerName kFirstTimeViewCall{"CheckSomething"};
constexpr const char* kWheelShownKey = "first_open_spin";
constexpr int kReviewInterval = 50;

} // namespace

void LevelOutcome::boardSolved() {
    if (game_.AlreadyWon) {
        return;
    }
    if (game_.isBattle) {
        game_.AlreadyWon = true;
        gameEvents().battleSolved.emit();
    } else {
        LevelWin(false);
    }
}

// Has no guard of its own against a second win: boardSolved and finishSkip test AlreadyWon first.
// The playback is asked about before the mode, so a board that it solves, daily or normal, goes to
// finish and brings neither a daily win nor a level advance.
void LevelOutcome::LevelWin(bool adPass) {
    game_.GameStatus = GameStatus::Won;
    game_.AlreadyWon = true;
    game_.noMove->stop();
    game_.guide->levelWon();
    AdjustEvent();
    if (game_.playback->AutoPlay) {
        game_.playback->finish();
    } else if (game_.isDaily()) {
        winDailyChallenge();
    } else {
        winNormalLevel(adPass);
    }
}

void LevelOutcome::AdjustEvent() {
    countPassedLevel(GameState::chosenLevel());
}

void LevelOutcome::winNormalLevel(bool adPass) {
    DataManager& data = dataManager();
    data.SaveHandler->NormalSave = {};
    // Both reports come before LevelAddOne, so that they concern the level just won.
    FlurryManager::Instance()->OnLevelEnd(data.UserData.Level(), data.ShopData.CurrentPipeSkin(),
                                          data.ShopData.CurrentBackground,
                                          TimerHandler::Instance()->TimerTime());
    FlurryEvents::instance->LevelPassEvent(false);
    game_.LevelAddOne();
    winCount += 1;
    // The views of a level that is already over would be those of the next one.
    cancelInvoke(kFirstTimeViewCall);
    mask->setActive(true);
    UnpaidWinCoins::keepForTheWin();
    GameSenceViewCtr::prepareWinView(winCount);
    // Kept in a field because InvokeWin runs later and takes no argument.
    isAdPass = adPass;
    invoke(kInvokeWinCall, adPass ? kWinViewDelayAfterSkip : kWinViewDelay,
           &LevelOutcome::InvokeWin);
}

void LevelOutcome::winDailyChallenge() const {
    const DailyChallengeData& record = dataManager().DailyChallengeData;
    // Read before dailyWon is emitted, and raised by one for this win: no record for the month
    // reports 1, and four earlier wins report 5.
    const int earlierWins = record.ThisMonth ? record.ThisMonth->Wins : 0;
    FlurryManager::Instance()->OnDailyEnd(record.SelectDateString(), "win", "win", earlierWins + 1);
    game_.daily->StopCountDown();
    gameEvents().dailyWon.emit(!game_.UnlockedHint);
    UIManager::Instance()->ShowUIForm(UIFormEnum::DailyChallengeEndScreenUIForm);
}

void LevelOutcome::InvokeWin() {
    mask->setActive(false);
    game_.guide->HideGuide();
    showRankOrWinView();
    // A skipped level requests no interstitial. The exchange clears the flag, so the next win
    // starts without it.
    if (!std::exchange(isAdPass, false)) {
        requestInterstitialIfDue();
    }
}

void LevelOutcome::AdToPass() {
    requestRewardedAd(boosterKind(BoostType::pass).ad);
}

void LevelOutcome::skip() {
    if (game_.isBattle) {
        gameEvents().battleSkipped.emit();
        return;
    }
    if (Node* offer = GameSenceViewCtr::instance->passView; offer && offer->active()) {
        offer->get<AllViewTool>()->CloseBtn();
    }
    // The mask stops new taps during the delay, but a pour already under way can still land;
    // finishSkip deals with that.
    mask->setActive(true);
    invoke(kInvokePassCall, kSkipDelay, &LevelOutcome::finishSkip);
}

void LevelOutcome::finishSkip() {
    // A pour may have won the level meanwhile.
    if (game_.AlreadyWon) {
        // After a normal win the mask must stay until the pending InvokeWin lifts it. A daily win
        // or a playback has no such call pending, so the mask has to go now or it would remain.
        mask->setActive(isInvoking(kInvokeWinCall));
        return;
    }
    mask->setActive(false);
    // Comes before LevelWin, which may open the daily end screen: closing the current form
    // afterwards would close that one instead of the loss form.
    game_.daily->withdrawLoss();
    GameState::lvPassCount.ChangeValue(1);
    LevelWin(true);
    reportUse(BoostType::pass);
}

// Unlike skip, this does not go through LevelWin, so winCount, the coins and the win reports are
// untouched. The level is advanced before StartLevel, which then starts the new one.
void LevelOutcome::PassCallBack() {
    if (game_.isBattle) {
        gameEvents().battleSkipped.emit();
        return;
    }
    if (!game_.isDaily()) {
        game_.LevelAddOne();
    }
    game_.StartLevel(false, false);
    GameSenceViewCtr::instance->passView->setActive(false);
    reportUse(BoostType::pass);
}

void LevelOutcome::scheduleFirstTimeViews(bool quiet) {
    isDonotShowView = quiet;
    invoke(kFirstTimeViewCall, kFirstTimeViewDelay, &LevelOutcome::CheckSomething);
}

void LevelOutcome::CheckSomething() {
    if (std::exchange(isDonotShowView, false)) {
        return;
    }
    GameSenceViewCtr& views = *GameSenceViewCtr::instance;
    // The level is tested first, so that other levels do not use up the once-only flag. The wheel
    // does not rule out what follows, but a battle unlock does rule out the rating or gift.
    if (GameState::chosenLevel() == kWheelLevel && takeOnceFlag(kWheelShownKey)) {
        views.OpenSpinView();
    }
    if (!takeBattleUnlock()) {
        offerRatingOrGift();
    }
}

void LevelOutcome::reset() {
    cancelInvoke(kFirstTimeViewCall);
}

bool LevelOutcome::CanShowReview() const {
    const UserData& player = dataManager().UserData;
    // Players who have not reviewed yet qualify on the listed levels and on multiples of 50, such
    // as 50, 100 and 150.
    const bool isListed = std::ranges::count(PublicPara::ShowReviewLevel, player.Level()) > 0;
    return !player.Reviewed && (isListed || player.Level() % kReviewInterval == 0);
}

void LevelOutcome::ShowReview() {
    UIManager::Instance()->ShowUIForm(UIFormEnum::ReviewUIForm);
}

} // namespace vialmix
