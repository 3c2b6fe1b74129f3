#pragma once

#include <string_view>

namespace vialmix {

/// Days from local midnight of 1 January 1970 to now, with the fraction.
double localDays();

/// True when at least `dayInterval` days have begun since the day number in the encrypted store's
/// `key`, which then becomes today's. A clock that was set back gives no new day, and the days that
/// it had given ahead of itself count as the next ones due (see `datedBehind`).
bool takeNewDay(std::string_view key, int dayInterval);

/// Lets the day under `key` count as `takeNewDay` would, without taking a new one, so that a day
/// that lay ahead of the clock counts from the first launch that finds it there.
void settleDay(std::string_view key, int dayInterval);

} // namespace vialmix
