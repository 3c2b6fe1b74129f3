#pragma once

#include "core/state/DailyChallengeData.h"

namespace vialmix {

/// The pictures of the three trophies.
inline constexpr const char* S_Bronze = "daily/trophy_bronze";
inline constexpr const char* S_Silver = "daily/trophy_silver";
inline constexpr const char* S_Golden = "daily/trophy_gold";

/// The water scene's record of the daily challenge.
DailyChallengeData& dailyRecord();

/// The month that the calendar shows; the current one until it has been opened.
const DCMonthData& dailyMonth();

/// Counts a win of the selected day, and reports the trophy that it earns.
void recordDailyWin(bool canCrown);

} // namespace vialmix
