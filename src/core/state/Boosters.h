#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "core/services/ads/AdType.h"
#include "core/state/StoredValue.h"

namespace vialmix {

/// The boosters of the three games: undo, skip, an extra bottle or pipe, and the solution. Their
/// numbers are fixed, and `kBoosters` follows them.
enum class BoostType { undo = 0, pass = 1, add = 2, tip = 3 };

inline constexpr std::size_t kBoosterCount = static_cast<std::size_t>(BoostType::tip) + 1;

/// The undos with which every level starts.
inline constexpr int kUndosPerLevel = 5;
/// What an undo ad sets the stock of the ball and bottle games to.
inline constexpr int kUndosAfterAnAd = 5;
/// What an undo ad adds to the pipe game's stock.
inline constexpr int kUndosPerAd = 5;
/// The undos that one purchase in the booster shop adds.
inline constexpr int kUndosPerPurchase = 5;

/// What the games, the shop, the prizes and the reports know of one booster.
struct BoosterKind {
    BoostType booster;
    /// Kept under the key that it always had. The pipe game keeps its undos in its player's record
    /// instead.
    StoredValue<int>& stock;
    /// The rewarded ad that pays for one when the stock is empty.
    AdType ad;
    const char* icon;
    /// The text of its offer in the booster shop; none when the shop does not sell it.
    const char* shopCaption;
    /// What one purchase in the shop adds to the stock.
    int perPurchase;
    /// The name under which a use is reported, after "Power"; none when a use is not reported.
    const char* useEvent;
    /// The name under which its ad's reward is reported.
    const char* rewardEvent;
};

const BoosterKind& boosterKind(BoostType booster);
/// Every row, in the order of `BoostType`.
std::span<const BoosterKind, kBoosterCount> allBoosters();
/// The booster that an ad of that kind pays for; none for the other kinds.
const BoosterKind* boosterPaidBy(AdType ad);

} // namespace vialmix
