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
    if (pay()) {
        GameState::addBottleHint.ChangeValue(1);
    }
}

void BoostBuyViewCtr::BuyBoost_Undo() {
    if (pay()) {
        Game::current()->addUndos(kUndosPerPurchase);
    }
}

void BoostBuyViewCtr::BuyBoost_Tip() {
    if (pay()) {
        GameState::tipHint.ChangeValue(1);
    }
}

bool BoostBuyViewCtr::pay() {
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
