#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "rules/LevelFolder.h"

// What the shipped level set consists of. The maker follows this plan and the checker holds the
// files to it.

namespace vialmix {

/// Empty containers on every dealt board.
constexpr int kSpareTubes = 2;

/// Which of several random deals a level takes, from the most forgiving to the least.
enum class Pressure { Gentle, Easy, Fair, Tricky, Hard };

struct LevelRecipe {
    int colours = 0;
    Pressure pressure = Pressure::Fair;
    int fewestMoves = 1;
    int mostMoves = std::numeric_limits<int>::max();
    /// A tutorial's hand-made board, in place of a deal.
    std::optional<Board> board;
};

struct NumberList {
    std::string_view path;
    std::vector<int> levels;
};

std::span<const LevelFolder> plannedFolders();
std::vector<int> plannedLevels(const LevelFolder& folder);
LevelRecipe recipeFor(const LevelFile& file);
std::vector<NumberList> plannedNumberLists();

} // namespace vialmix
