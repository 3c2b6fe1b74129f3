#include "ballsort/play/BallBoosters.h"

#include "ballsort/GameManager.h"
#include "ballsort/board/BallBoard.h"
#include "ballsort/play/BallFlights.h"
#include "ballsort/play/BallTaps.h"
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
    if (game_.history.empty() || !(isTest || payForUndo())) {
        return;
    }
    GameDiedCtr::instance->CloseDie();
    const MoveSave move = *game_.history.takeLast();
    // A lifted ball of the move itself goes straight across; any other goes back first.
    if (game_.taps->selectBottle != move.targatBottle) {
        game_.taps->deselect();
    }
    game_.flights->start(move, true);
    game_.taps->deselect();
}

void BallBoosters::AdToAddBottle() {
    if (!game_.hud.unableAddBottle->active() && payForBottle()) {
        AddBottle();
    }
}

void BallBoosters::AddBottle() {
    AddBottle_Guide4();
    GameDiedCtr::instance->CloseDie();
    game_.hud.offerExtraBottle(false);
    FlurryEvents::instance->UseHintEvent("Addtube");
}

void BallBoosters::AddBottle_Guide4() {
    if (game_.board->places.hasRoom()) {
        game_.board->places.showAnother();
        game_.SetBottleSize();
    }
}

void BallBoosters::AdToPass() {
    requestRewardedAd(AdType::GameViewPassLevel);
}

void BallBoosters::PassCallBack() {
    AllViewTool::close(GameSenceViewCtr::instance->passView);
    if (game_.isBattle) {
        gameEvents().battleSkipped.emit();
        return;
    }
    // A second tap before the next level stands would pay for and skip that one too.
    game_.hud.skipBtnObj->setActive(false);
    invoke(kInvokePassCall, kSkipDelay, &BallBoosters::InvokePass);
    invoke(kInvokePassClosePassViewCall, kSkipViewDelay, &BallBoosters::InvokePass_ClosePassView);
}

void BallBoosters::InvokePass() {
    if (!game_.isCoin) {
        GameState::SetChosenLevel(GameState::chosenLevel() + 1);
        GameState::lvPassCount.ChangeValue(1);
    }
    game_.startLevel();
    FlurryEvents::instance->UseHintEvent("Skip");
}

void BallBoosters::InvokePass_ClosePassView() {
    setActiveIfPresent(GameSenceViewCtr::instance->passView, false);
}

} // namespace vialmix
