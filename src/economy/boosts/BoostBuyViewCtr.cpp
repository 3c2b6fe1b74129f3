/*
 * Sells one booster per purchase: each button goes through buy(), which adds the goods only after
 * pay() has taken the coins. A successful payment also closes the view, so the balance is written
 * only when the view is enabled.
 */
#include "economy/boosts/BoostBuyViewCtr.h"

#include "core/state/GameState.h"
#include "engine/widgets/Text.h"
#include "ui/game/Game.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/ToastCtr.h"

namespace vialmix {

void BoostBuyViewCtr::onEnable() {
    balance->setText(std::to_string(GameState::coin.GetValue()));
}

void BoostBuyViewCtr::BuyBoost_Add() {
    buy(BoostType::add);
}

void BoostBuyViewCtr::BuyBoost_Undo() {
    buy(BoostType::undo);
}

void BoostBuyViewCtr::BuyBoost_Tip() {
    buy(BoostType::tip);
}

void BoostBuyViewCtr::buy(BoostType booster) {
    if (!pay()) {
        return;
    }
    const BoosterKind& kind = boosterKind(booster);
    if (booster == BoostType::undo) {
        // The pipe game keeps its undos apart.
        Game::current()->addUndos(kind.perPurchase);
    } else {
        kind.stock.ChangeValue(kind.perPurchase);
    }
}

bool BoostBuyViewCtr::pay() {
    // Exactly 200 coins are enough; with 199 nothing is taken and buy() adds nothing.
    if (GameState::coin.GetValue() < kPrice) {
        GameSenceViewCtr::instance->LockBtn(kNoCoins);
        return false;
    }
    GameState::coin.ChangeValue(-kPrice);
    AllViewTool::close(&node());
    ToastCtr::instance->ShowToast();
    return true;
}

} // namespace vialmix
