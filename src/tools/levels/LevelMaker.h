#pragma once

#include <cstdint>
#include <map>

#include "rules/LevelStore.h"
#include "tools/levels/ForEachLevel.h"

namespace vialmix {

/// The seed of the committed level set.
constexpr std::uint64_t kShippedSeed = 1;

/// A folder's planned levels by number: all fit to ship, no two alike. The result depends on the
/// seed alone, not on the number of cores.
std::map<int, LevelData> makeFolder(const LevelFolder& folder, std::uint64_t seed,
                                    const LevelProgress& progress = {});

/// Writes every planned level and number list, and returns how many files that is.
int makeLevelSet(const LevelStore& store, std::uint64_t seed, const LevelProgress& progress = {});

} // namespace vialmix
