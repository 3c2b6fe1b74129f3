#pragma once

#include <array>

#include "economy/shop/SkinOwnership.h"

namespace vialmix {

/// What reaching a tier grants. Reward i belongs to tier i + 2.
struct TierReward {
    int tubes = 0;
    int skips = 0;
    int solutions = 0;
    int coins = 0;
    /// The background that becomes owned and selected; 0 for none.
    int background = 0;
};

inline constexpr int kFirstRewardedTier = 2;

inline constexpr std::array<TierReward, 7> kTierRewards{{
    {.tubes = 1, .coins = 20},
    {.skips = 1, .coins = 50},
    {.tubes = 2, .coins = 50},
    {.skips = 2, .coins = 100},
    {.tubes = 3, .coins = 100},
    {.solutions = 2},
    {.background = kBattleBackground},
}};
inline constexpr int kTierRewardCount = kTierRewards.size();

/// The reward that a player of that tier works towards; at the top, the last one.
int nextRewardAt(int tier);

void unlockReward(int index);
bool isRewardUnlocked(int index);
bool isRewardClaimed(int index);
bool isAnyRewardWaiting();
/// Grants the reward, unless it is locked or has been claimed.
void claimReward(int index);

} // namespace vialmix
