#pragma once

#include <string>
#include <vector>

#include "rules/LevelStore.h"
#include "tools/levels/ForEachLevel.h"

namespace vialmix {

/// One line for each level of the folder that is missing, damaged, unfit to ship or a repeat, in
/// level order. Every level is solved anew.
std::vector<std::string> checkFolder(const LevelStore& store, const LevelFolder& folder,
                                     const LevelProgress& progress = {});

/// The same for all folders and the number lists.
std::vector<std::string> checkLevelSet(const LevelStore& store, const LevelProgress& progress = {});

} // namespace vialmix
