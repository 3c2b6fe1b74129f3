/*
 * Opens and closes the views around a battle, after checks on the chosen level, the board and the
 * stamina left. A match begins in OpenVsView, which pays through TiLiCtr before it shows the
 * versus view. The profile comes from BattleCtr's selfData, so that has to be set before the first
 * name is stored or the button is painted.
 */
#include "challenges/battle/BattleViewCtr.h"

#include <algorithm>

#include "challenges/battle/BattleCtr.h"
#include "core/skins/SkinCtr.h"
#include "core/state/OnceFlag.h"
#include "economy/stamina/TiLiCtr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "rules/Tube.h"
#include "ui/game/Game.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr TimerName kSetPlayerNameFirstCall{"SetPlayerName_First"};

constexpr int kFirstLevelWithBattles = 21;
constexpr const char* kFirstNameKey = "SetPlayerName_First";
constexpr float kFirstNameDelay = 5;

/// The lobby would put the level aside before its win is booked.
bool isWinningMoveUnderWay() {
    const BoardSnapshot shot = Game::current()->snapshot();
    const auto isDone = [](const std::vector<int>& tube) {
        // The empty test comes first because front() needs an element.
        return tube.empty() || std::ranges::count(tube, tube.front()) == kTubeCapacity;
    };
    return shot.moving && std::ranges::all_of(shot.tubes, isDone);
}

} // namespace

void BattleViewCtr::onEnable() {
    instance = this;
    invoke(kSetPlayerNameFirstCall, kFirstNameDelay, &BattleViewCtr::SetPlayerName_First);
}

void BattleViewCtr::OpenPkView() {
    if (GameState::chosenLevel() < kFirstLevelWithBattles) {
        GameSenceViewCtr::instance->LockBtn(kBattleLocked);
    } else if (!isWinningMoveUnderWay()) {
        OpenView(pkView);
    }
}

void BattleViewCtr::OpenTiliView() {
    if (GameState::tili() < GameState::kMaxTili) {
        OpenView(tiliView);
    }
}

void BattleViewCtr::OpenVsView() {
    // Tested before anything closes, so without stamina the lobby or the result stays open behind
    // the offer.
    if (GameState::tili() <= 0) {
        return OpenTiliView();
    }
    CloseView(pkView);
    CloseView(endView);
    TiLiCtr::instance->UseOneTili();
    OpenView(vsView);
}

void BattleViewCtr::OpenView(Node* view) {
    AllViewTool::open(view);
}

void BattleViewCtr::CloseView(Node* view) {
    view->setActive(false);
}

void BattleViewCtr::SetPlayerName_First() const {
    if (!takeOnceFlag(kFirstNameKey)) {
        return;
    }
    // SetDataSelf draws a new name on every load until one is stored, so the name on the label is
    // stored first and then read back.
    plainStore().setText(PlayerData_Battle::nameKey, playerNameTxt->text());
    BattleCtr::instance->selfData->SetDataSelf();
}

void BattleViewCtr::SetBattleBtn() const {
    const int tier = BattleCtr::instance->selfData->rung().tier;
    // Tiers count from 1 and sprites from 0: tier 3 takes entry 2.
    battleBtn->setSprite(SkinCtr::instance->battleBtns[tier - 1]);
}

} // namespace vialmix
