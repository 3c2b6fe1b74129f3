#pragma once

#include "core/state/DailyChallengeData.h"

namespace vialmix {

inline constexpr const char* kBronzeTrophyPicture = "daily/trophy_bronze";
inline constexpr const char* kSilverTrophyPicture = "daily/trophy_silver";
inline constexpr const char* kGoldTrophyPicture = "daily/trophy_gold";

/// The water scene's record of the daily challenge.
DailyChallengeData& dailyRecord();

/// The month that the calendar shows; the current one until it has been opened.
const DCMonthData& dailyMonth();

/// Counts a win of the selected day, and reports the trophy that it earns.
void recordDailyWin(bool canCrown);

} // namespace vialmix
