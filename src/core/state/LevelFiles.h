#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/LevelFolder.h"

namespace vialmix {

struct LevelResult {
    /// Validated, but neither recoloured nor cut into pipes: see `LevelData::Init`.
    std::optional<LevelData> level;
    /// Without a level: one line that names the file and the reason.
    std::string error;
};

/// Reads a level from the game's resources, with the `level_password` setting.
LevelResult readLevelFile(const LevelFile& file);

/// The same for a level that is about to be played: when there is none, the player is told.
std::optional<LevelData> readLevelOrTell(const LevelFile& file);

/// Reads a list of level numbers, such as "WhData". A missing or damaged one is reported as a
/// fault and reads as empty.
std::vector<int> readNumberList(std::string_view path);

} // namespace vialmix
