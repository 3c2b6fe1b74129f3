/*
 * Judges whether one level may ship, by holding it to the recipe that the plan gives for its
 * folder and number. The checks stop at the first flaw, and their order matters: the later ones
 * rely on what the earlier ones have settled. Colour counts and complete containers are checked on
 * the raw cells for every capacity, while the rest needs a board of standard tubes and the solver.
 * The solver's shortest way is found once and then measures either the bonus time or the stored
 * solution, after which daily, battle and early levels face a check of their own.
 */
#include "tools/levels/LevelFlaws.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "rules/BattleSchedule.h"
#include "rules/DailyTimeLimit.h"
#include "rules/Solver.h"
#include "tools/levels/LevelPlan.h"

namespace vialmix {
namespace {

using Flaw = std::optional<std::string>;

constexpr int kLastLevelWithoutUndo = 3;

// A colour is either absent or fills exactly one container. With a capacity of 4, a colour of 8
// units is a flaw even though it would fill two.
Flaw colourFlaw(const LevelData& level, const LevelRecipe& recipe, int capacity) {
    int colours = 0;
    for (int colour = 1; colour <= kMaxColours; ++colour) {
        const auto units = std::ranges::count(level.ids, colour);
        if (units != 0 && units != capacity) {
            return fmt::format("colour {} has {} units, not {}", colour, units, capacity);
        }
        colours += units != 0;
    }
    if (colours != recipe.colours) {
        return fmt::format("it has {} colours, not {}", colours, recipe.colours);
    }
    return std::nullopt;
}

// Works on raw cells, container by container with the bottom cell first, so it also serves
// capacities that never reach the solver. With a capacity of 4, the cells 3 3 3 3 are complete,
// while 0 0 0 0 is just an empty container. A remainder shorter than a container is not looked at.
bool hasCompleteContainer(std::span<const int> cells, std::size_t capacity) {
    for (; cells.size() >= capacity; cells = cells.subspan(capacity)) {
        const auto isBottomColour = [bottom = cells.front()](int cell) { return cell == bottom; };
        if (cells.front() != 0 && std::ranges::all_of(cells.first(capacity), isBottomColour)) {
            return true;
        }
    }
    return false;
}

Flaw layoutFlaw(const LevelData& level, const LevelRecipe& recipe) {
    const Board board = level.board();
    // Building a board and listing its cells again gives back the same ids only if nothing was
    // dropped or moved on the way.
    if (board.cells() != level.ids) {
        return "a unit floats above an empty place, or cells are left over";
    }
    const auto spareTubes = [](const Board& b) { return std::ranges::count(b.tubes, Tube()); };
    // A hand-made board sets its own numbers. A dealt one with 6 colours must have 6 + 2 = 8
    // containers, 2 of them empty.
    const int tubes = recipe.board ? recipe.board->size() : recipe.colours + kSpareTubes;
    const int spare = recipe.board ? spareTubes(*recipe.board) : kSpareTubes;
    if (board.size() != tubes || spareTubes(board) != spare) {
        return fmt::format("it must have {} containers, {} of them empty", tubes, spare);
    }
    return std::nullopt;
}

// Replays the stored moves on a fresh board. `shortest` comes from the solver, so the stored
// solution is measured against an independent result.
Flaw solutionFlaw(const LevelData& level, const LevelRecipe& recipe, int shortest) {
    Board board = level.board();
    for (const Move& move : level.solution()) {
        if (board.play(move.from, move.to).count == 0) {
            // Messages count containers from 1, the moves from 0.
            return fmt::format("the solution's move from {} to {} is refused", move.from + 1,
                               move.to + 1);
        }
    }
    if (!board.isWon()) {
        return "no stored solution wins it";
    }
    // The hint path holds two numbers for each move, so a shortest way of 18 moves needs 36 of
    // them.
    if (level.minSteps != shortest || std::ssize(level.hintPath) != 2 * shortest) {
        return fmt::format("\"minSteps\" and \"hintPath\" must give the shortest way, {} moves",
                           shortest);
    }
    if (shortest < recipe.fewestMoves || shortest > recipe.mostMoves) {
        return fmt::format("{} moves is the wrong length for this level", shortest);
    }
    return std::nullopt;
}

// Estimates the time that pouring alone takes, which may use up at most 0.6 of the limit. A move
// of 2 units costs 0.5 + 0.6 * 2 = 1.7 seconds; under a limit of 100 seconds, the moves may add up
// to 60.
Flaw dailyFlaw(const LevelData& level) {
    constexpr double kSecondsToFlyAndReturn = 0.5;
    constexpr double kSecondsPerUnit = 0.6;
    constexpr double kShareOfLimit = 0.6;
    const int limit = dailyTimeLimit(level.board().size());
    double seconds = 0;
    for (const Move& move : level.solution()) {
        seconds += kSecondsToFlyAndReturn + kSecondsPerUnit * move.count;
    }
    if (seconds > kShareOfLimit * limit) {
        return fmt::format("pouring the solution takes {:.1f} of its {} seconds", seconds, limit);
    }
    return std::nullopt;
}

Flaw battleFlaw(const LevelData& level, const LevelRecipe& recipe) {
    std::vector<int> from;
    std::vector<int> to;
    for (const Move& move : level.solution()) {
        from.push_back(move.from);
        to.push_back(move.to);
    }
    const std::vector<float> schedule = battleSchedule(from, to);
    // Equal neighbouring times still count as sorted.
    if (std::ssize(schedule) != recipe.colours || !std::ranges::is_sorted(schedule)) {
        return "the opponent's schedule must have one entry for each colour, in order";
    }
    // Turned over, the board is a different puzzle, so the solution found for the upright one
    // proves nothing here.
    if (!solve(level.board().upsideDown())) {
        return "it cannot be won upside down, as the pipe game reads it";
    }
    return std::nullopt;
}

Flaw modeFlaw(const LevelFile& file, const LevelData& level, const LevelRecipe& recipe) {
    if (file.folder == kDailyLevels) {
        return dailyFlaw(level);
    }
    if (file.folder == kBattleLevels || file.folder == kBattleSources) {
        return battleFlaw(level, recipe);
    }
    // Applies to levels 1 to 3 of the folders that get this far; from level 4 on, `cannotBeLost`
    // is not even called.
    if (file.number <= kLastLevelWithoutUndo && !cannotBeLost(level.board())) {
        return "it has no undo, yet a player can get stuck in it";
    }
    return std::nullopt;
}

Flaw bonusFlaw(const LevelData& level, int shortest) {
    if (level.bonusTime < fairBonusTime(shortest)) {
        return fmt::format("{} seconds are too few for {} moves", level.bonusTime, shortest);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> findFlaw(const LevelFile& file, const LevelData& level) {
    const LevelRecipe recipe = recipeFor(file);
    if (Flaw flaw = colourFlaw(level, recipe, file.folder.capacity)) {
        return flaw;
    }
    if (hasCompleteContainer(level.ids, file.folder.capacity)) {
        return "a container starts complete";
    }
    // Other capacities end here, with only their colours and complete containers checked, because
    // the solver handles standard tubes only.
    if (file.folder.capacity != kTubeCapacity) {
        return std::nullopt;
    }
    if (Flaw flaw = layoutFlaw(level, recipe)) {
        return flaw;
    }
    const auto solution = solve(level.board());
    if (!solution) {
        return "it cannot be won";
    }
    const int shortest = static_cast<int>(solution->size());
    // Timed levels are made with a time limit and no stored solution, so `solutionFlaw` must not
    // see them.
    if (file.folder.timed) {
        return bonusFlaw(level, shortest);
    }
    // This must pass before `modeFlaw`, whose daily and battle checks take the stored moves as
    // valid.
    if (Flaw flaw = solutionFlaw(level, recipe, shortest)) {
        return flaw;
    }
    return modeFlaw(file, level, recipe);
}

// Rounds up to a multiple of 5: 12 moves give 10 + 24 = 34, then 38 / 5 = 7 and so 35 seconds,
// while 10 moves give exactly 30. The maker sets bonus times with this same function, so a change
// here also makes the checker refuse existing levels whose time is now too short.
int fairBonusTime(int moves) {
    constexpr int kSecondsToLook = 10;
    constexpr int kSecondsPerMove = 2;
    constexpr int kRounding = 5;
    return (kSecondsToLook + kSecondsPerMove * moves + kRounding - 1) / kRounding * kRounding;
}

} // namespace vialmix
