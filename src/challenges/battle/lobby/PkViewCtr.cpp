/*
 * Runs the lobby while it is shown: opening it fills the widgets from the player's profile, turns
 * battle mode on and stops the match clock, and OnClosePkView turns the mode off and starts the
 * level.
 */
#include "challenges/battle/lobby/PkViewCtr.h"

#include "challenges/battle/BattleCtr.h"
#include "challenges/battle/ProfileLabels.h"
#include "challenges/battle/rank/TierBadges.h"
#include "challenges/battle/rank/TierRewards.h"
#include "ui/game/Game.h"

namespace vialmix {

void PkViewCtr::onEnable() {
    instance = this;
    Init();
    PK();
    BattleCtr::instance->end = true;
}

void PkViewCtr::onUpdate(float) {
    // Checked on each update, so the dot goes out once the last waiting reward is claimed.
    rewardTip->setActive(isAnyRewardWaiting());
}

void PkViewCtr::Init() {
    const PlayerData_Battle& player = *BattleCtr::instance->selfData;
    showTier(rankObjs, player.rung().tier);
    showTier(nextRewards, player.rung().tier);
    ProfileLabels{tx, selfName, totalCount, winRate}.show(player);
    rewardTip->setActive(isAnyRewardWaiting());
}

void PkViewCtr::OnClosePkView() {
    // The mode goes off before startLevel, so that the level starts outside battle mode.
    Game::current()->setBattleMode(false);
    BattleCtr::instance->CloseBonusObj();
    Game::current()->startLevel();
    node().setActive(false);
}

void PkViewCtr::PK() {
    Game::current()->setBattleMode(true);
}

} // namespace vialmix
