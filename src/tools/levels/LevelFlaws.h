#pragma once

#include <optional>
#include <string>

#include "rules/LevelFolder.h"

namespace vialmix {

/// Why a valid level is not fit to ship as `file`; none when it is fit.
std::optional<std::string> findFlaw(const LevelFile& file, const LevelData& level);

/// The least time limit, in seconds, with which a person can win a bonus level of that many moves.
int fairBonusTime(int moves);

} // namespace vialmix
