/*
 * Handles the three tools from tap to effect. Undo and the extra pipe first check that the board
 * allows a tool, then take one from the stock or request an ad, whose reward comes back through
 * the matching RwdADEnd method. The stocks live in the player's data, whereas pipeAdded belongs to
 * the level and is mirrored on the HUD.
 */
#include "pipes/play/PipeBoosters.h"

#include <algorithm>

#include "core/localisation/Phrase.h"
#include "core/services/ads/ADManager.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "pipes/GameManager_W.h"
#include "pipes/board/PipeManager.h"
#include "pipes/hud/GameUIForm.h"
#include "pipes/play/AnswerPlayback.h"
#include "pipes/play/DailyLimits.h"
#include "pipes/play/NoMoveSignal.h"
#include "ui/forms/PopMsgHandler.h"
#include "ui/forms/UIManager.h"
#include "ui/game/BoosterPayment.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

void PipeBoosters::reset() {
    dataManager().UserData.Undo = kUndosPerLevel;
    GameUIForm::instance->UpdateUndoCount();
    SetPipeAdded(false);
}

void PipeBoosters::OnUndoButtonDown() {
    if (game_.moveStack.empty() || !game_.board->CheckCanUseTool()) {
        return;
    }
    game_.noMove->stop();
    if (dataManager().UserData.Undo < 1) {
        requestRewardedAd(boosterKind(BoostType::undo).ad);
        return;
    }
    // A lifted pipe is put down before the move is taken back.
    game_.board->lowerSelected();
    game_.PopMove();
    game_.daily->MoveLeft += 1;
    UndoDecrease(1);
    reportUse(BoostType::undo);
}

void PipeBoosters::UndoIncrease(int count) {
    dataManager().UserData.Undo += count;
    GameUIForm::instance->UpdateUndoCount();
}

void PipeBoosters::OnUndoRwdADEnd() {
    // Only fills the stock: the undo itself needs another tap, unlike the extra pipe, which is
    // used at once.
    UndoIncrease(kUndosPerAd);
}

void PipeBoosters::OnAddPipeButtonDown() {
    if (!game_.board->CheckCanUseTool()) {
        return;
    }
    // Asked before the stock, so that no ad is requested for a second pipe.
    if (pipeAdded) {
        UIManager::Instance()->PopMsgHandler->ShowMsgText(formText("hint_addpipe").text());
        return;
    }
    game_.noMove->stop();
    if (dataManager().UserData.AddPipe() < 1) {
        requestRewardedAd(boosterKind(BoostType::add).ad);
        return;
    }
    addPipe();
    AddPipeDecrease(1);
    reportUse(BoostType::add);
}

void PipeBoosters::AddPipeIncrease(int count) {
    GameState::addBottleHint.ChangeValue(count);
    GameUIForm::instance->UpdateAddPipeCount();
}

void PipeBoosters::OnAddPipeRwdADEnd() {
    // A damaged, negative stock must not swallow the reward.
    UserData& player = dataManager().UserData;
    // A stock of -2 becomes 0, then 1 with the reward, and 0 again once the pipe is used. If the
    // board refuses the tool just then, the 1 stays in stock.
    player.SetAddPipe(std::max(player.AddPipe(), 0));
    AddPipeIncrease(1);
    OnAddPipeButtonDown();
}

void PipeBoosters::addPipe() {
    game_.board->AddNewEmptyPipe();
    game_.board->RangePipes();
    SetPipeAdded(true);
}

void PipeBoosters::SetPipeAdded(bool added) {
    pipeAdded = added;
    GameUIForm::instance->showPipeAdded(added);
}

void PipeBoosters::OnShowAnswerButtonDown() const {
    AnswerPlayback& playback = *game_.playback;
    if (!playback.hasAnswer()) {
        GameSenceViewCtr::instance->LockBtn(kNoHint);
    } else if (playback.IsAlreadyTip() || payFor(BoostType::tip)) {
        playback.OnShowAnswerRwdADEnd();
    }
}

} // namespace vialmix
