/*
 * Sets a reward row to its locked, claimable or claimed look, and refreshes it after a claim.
 */
#include "challenges/battle/lobby/RewardItemCtr.h"

#include "challenges/battle/BattleCtr.h"
#include "challenges/battle/rank/TierRewards.h"

namespace vialmix {

void RewardItemCtr::Init() const {
    zise->setActive(!isRewardClaimed(index));
    // Locked and claimable exclude each other, since both follow isRewardUnlocked.
    weiJieSuo->setActive(!isRewardUnlocked(index));
    weiLingQu->setActive(isRewardUnlocked(index));
    next->setActive(index == nextRewardAt(BattleCtr::instance->selfData->rung().tier));
}

void RewardItemCtr::GetReward() const {
    claimReward(index);
    Init();
}

} // namespace vialmix
