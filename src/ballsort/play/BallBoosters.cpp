/*
 * Carries out the undo, the extra bottle and the skipping of a level. Undo and AdToAddBottle
 * change the board only after their payment succeeds. Skipping is split in two: AdToPass requests
 * the ad, and PassCallBack performs the skip, with timers for the new level and for hiding the
 * view.
 */
#include "ballsort/play/BallBoosters.h"

#include "ballsort/GameManager.h"
#include "ballsort/board/BallBoard.h"
#include "ballsort/play/BallFlights.h"
#include "ballsort/play/BallTaps.h"
#include "ballsort/shared/BottleBoosters.h"
#include "core/services/ads/ADManager.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/GameState.h"
#include "ui/game/BoosterPayment.h"
#include "ui/game/GameEvents.h"
#include "ui/game/TimerNames.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameDiedCtr.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

constexpr TimerName kInvokePassClosePassViewCall{"InvokePass_ClosePassView"};

constexpr float kSkipDelay = 0.1f;
constexpr float kSkipViewDelay = 0.2f;

} // namespace

void BallBoosters::Undo(bool isTest) {
    if (!bottleBoosters::payForUndo(game_.history, isTest, AdFallback::Usual)) {
        return;
    }
    GameDiedCtr::instance->CloseDie();
    // The result is dereferenced at once, so the history must hold a move whenever the payment
    // succeeds.
    const MoveSave move = *game_.history.takeLast();
    // A lifted ball of the move itself goes straight across; any other goes back first.
    if (game_.taps->selectBottle != move.targatBottle) {
        game_.taps->deselect();
    }
    game_.flights->start(move, true);
    // BallFlights::play reads the lifted flag of the bottle that the balls leave, so a selection
    // that belongs to this move is dropped only after the start.
    game_.taps->deselect();
}

void BallBoosters::AdToAddBottle() {
    if (bottleBoosters::payForExtraBottle(game_.hud, AdFallback::Usual)) {
        AddBottle();
    }
}

void BallBoosters::AddBottle() {
    AddBottle_Guide4();
    GameDiedCtr::instance->CloseDie();
    bottleBoosters::extraBottleAdded(game_.hud);
}

// Does just the board's part of the booster; the dead-end display and the HUD are left to
// AddBottle.
void BallBoosters::AddBottle_Guide4() {
    if (bottleBoosters::showAnotherPlace(game_.board->places)) {
        game_.SetBottleSize();
    }
}

void BallBoosters::AdToPass() {
    requestRewardedAd(boosterKind(BoostType::pass).ad);
}

void BallBoosters::PassCallBack() {
    AllViewTool::close(GameSenceViewCtr::instance->passView);
    // In a battle the skip is only announced by the signal, and no level changes here.
    if (game_.isBattle) {
        gameEvents().battleSkipped.emit();
        return;
    }
    // A second tap before the next level stands would pay for and skip that one too.
    game_.hud.skipBtnObj->setActive(false);
    invoke(kInvokePassCall, kSkipDelay, &BallBoosters::InvokePass);
    // The new level starts at 0.1 seconds and the pass view is deactivated at 0.2, when the level
    // already stands behind it.
    invoke(kInvokePassClosePassViewCall, kSkipViewDelay, &BallBoosters::InvokePass_ClosePassView);
}

void BallBoosters::InvokePass() {
    // Skipping a coin level changes neither the chosen level nor the count of passes.
    if (!game_.isCoin) {
        GameState::SetChosenLevel(GameState::chosenLevel() + 1);
        GameState::lvPassCount.ChangeValue(1);
    }
    game_.startLevel();
    reportUse(BoostType::pass);
}

void BallBoosters::InvokePass_ClosePassView() {
    setActiveIfPresent(GameSenceViewCtr::instance->passView, false);
}

} // namespace vialmix
