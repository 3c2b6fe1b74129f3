#pragma once

#include <string_view>

namespace vialmix {

/// Days from local midnight of 1 January 1970 to now, with the fraction.
double localDays();

/// True when at least `dayInterval` days have begun since the day number in the encrypted store's
/// `key`, which then becomes today's. A clock that was set back gives no new day.
bool takeNewDay(std::string_view key, int dayInterval);

} // namespace vialmix
