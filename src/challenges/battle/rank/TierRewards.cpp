/*
 * Keeps two stored flags for each tier reward, unlocked and claimed, and pays a reward out. A
 * reward waits while the first flag is set and the second is not; claimReward pays just in that
 * state and then sets the second, so a repeated call grants nothing.
 */
#include "challenges/battle/rank/TierRewards.h"

#include <string>

#include "core/skins/SkinCtr.h"
#include "core/state/GameState.h"

namespace vialmix {

namespace {

constexpr const char* rewardUnlockKey = "rewardUnlockKey_";
constexpr const char* rewardGetKey = "rewardGetKey_";

bool isSet(const char* key, int index) {
    return plainStore().getInt(key + std::to_string(index)) != 0;
}

void set(const char* key, int index) {
    plainStore().setInt(key + std::to_string(index), 1);
}

bool isWaiting(int index) {
    return isRewardUnlocked(index) && !isRewardClaimed(index);
}

// Amounts of 0 are left out, so a counter that the reward does not raise gets no change call.
void raise(StoredValue<int>& counter, int amount) {
    if (amount > 0) {
        counter.ChangeValue(amount);
    }
}

} // namespace

int nextRewardAt(int tier) {
    // Tier 1 gives 0 and tier 7 gives 6; tier 8 would give 7, past the last reward, and is held at
    // 6. A tier below 1 would give a negative index.
    return std::min(tier + 1 - kFirstRewardedTier, kTierRewardCount - 1);
}

void unlockReward(int index) {
    set(rewardUnlockKey, index);
}

bool isRewardUnlocked(int index) {
    return isSet(rewardUnlockKey, index);
}

bool isRewardClaimed(int index) {
    return isSet(rewardGetKey, index);
}

bool isAnyRewardWaiting() {
    for (int index = 0; index < kTierRewardCount; ++index) {
        if (isWaiting(index)) {
            return true;
        }
    }
    return false;
}

void claimReward(int index) {
    if (!isWaiting(index)) {
        return;
    }
    const TierReward& reward = kTierRewards.at(index);
    raise(GameState::addBottleHint, reward.tubes);
    raise(GameState::passHint, reward.skips);
    raise(GameState::tipHint, reward.solutions);
    raise(GameState::coin, reward.coins);
    if (reward.background != 0) {
        // Ownership is granted before the background is selected.
        grantSkin(SkinKind::Background, reward.background);
        SkinCtr::instance->SetBgSkinID(reward.background);
    }
    set(rewardGetKey, index);
}

} // namespace vialmix
