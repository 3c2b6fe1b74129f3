#pragma once

#include <functional>

#include "rules/LevelFolder.h"

namespace vialmix {

/// Told after each level of a folder, by one thread at a time. It may be empty.
using LevelProgress = std::function<void(const LevelFolder& folder, int done, int total)>;

/// Calls `work` for every planned level of the folder, on all cores and in no fixed order. The
/// first exception stops the work and is rethrown.
void forEachLevel(const LevelFolder& folder, const LevelProgress& progress,
                  const std::function<void(const LevelFile&)>& work);

} // namespace vialmix
