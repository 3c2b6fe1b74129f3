#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/LevelData.h"

// Plain level texts and number lists; see docs/file-formats.md. The readers throw LevelError.

namespace vialmix {

/// Reads the JSON text, or else bracketed lists: the cells and, after a letter a, the solution.
LevelData parseLevelText(std::string_view text);
/// Reads one bracketed list: the cells, then the time limit.
LevelData parseBonusText(std::string_view text);
/// Refuses a level that no board can show. `capacity` is the cells to a container.
void validateLevel(const LevelData& level, int capacity = kTubeCapacity);

/// The compact JSON text, with the solution.
std::string levelJsonText(const LevelData& level);
/// The editor's text, without a solution. For a bonus level the last item is the time limit.
std::string oneListText(std::span<const int> items);

/// Integers separated by commas. A blank text is the empty list.
std::vector<int> parseNumberList(std::string_view text);
std::string numberListText(std::span<const int> numbers);

} // namespace vialmix
