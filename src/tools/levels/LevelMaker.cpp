#include "tools/levels/LevelMaker.h"

#include <mutex>
#include <random>
#include <set>

#include "rules/CanonicalBoard.h"
#include "rules/LevelError.h"
#include "rules/Solver.h"
#include "tools/levels/Dealer.h"
#include "tools/levels/LevelFlaws.h"
#include "tools/levels/LevelPlan.h"

namespace vialmix {
namespace {

/// Far more than any recipe of the plan needs; it stops one that cannot be met.
constexpr int kMostDeals = 5000;

/// Each level has a seed of its own, so that changing one recipe changes no other level.
std::uint64_t seedOf(const LevelFile& file, std::uint64_t setSeed, int redraw) {
    const LevelFolder& folder = file.folder == kBattleLevels ? kBattleSources : file.folder;
    const std::string key =
        folder.path(file.number) + '/' + std::to_string(setSeed) + '/' + std::to_string(redraw);
    std::array<std::uint32_t, 2> halves;
    std::seed_seq(key.begin(), key.end()).generate(halves.begin(), halves.end());
    return std::uint64_t{halves[0]} << 32 | halves[1];
}

std::optional<LevelData> solvedLevel(const Board& board, bool timed) {
    const auto solution = solve(board);
    if (!solution) {
        return std::nullopt;
    }
    LevelData level{.ids = board.cells()};
    if (timed) {
        level.bonusTime = fairBonusTime(static_cast<int>(solution->size()));
    } else {
        level.setSolution(*solution);
    }
    return level;
}

std::optional<LevelData> dealLevel(Dealer& dealer, const LevelFolder& folder,
                                   const LevelRecipe& recipe) {
    if (folder.capacity != kTubeCapacity) {
        // The solver knows tubes of four only. With a spare tube for each colour, any deal is won.
        return LevelData{.ids = dealer.dealCells(recipe.colours, folder.capacity, recipe.colours)};
    }
    return solvedLevel(recipe.board ? *recipe.board : dealer.deal(recipe), folder.timed);
}

LevelData makeLevel(const LevelFile& file, std::uint64_t setSeed, int redraw) {
    const LevelRecipe recipe = recipeFor(file);
    Dealer dealer(seedOf(file, setSeed, redraw));
    // Redraws count as deals, so a recipe that has run out of different boards ends here too.
    for (int deal = redraw; deal < kMostDeals; ++deal) {
        const auto level = dealLevel(dealer, file.folder, recipe);
        if (level && !findFlaw(file, *level)) {
            return *level;
        }
    }
    throw LevelError(file.path() + ".txt: no deal meets its recipe");
}

} // namespace

std::map<int, LevelData> makeFolder(const LevelFolder& folder, std::uint64_t seed,
                                    const LevelProgress& progress) {
    std::map<int, LevelData> levels;
    std::mutex levelsMutex;
    forEachLevel(folder, progress, [&](const LevelFile& file) {
        LevelData level = makeLevel(file, seed, 0);
        const std::scoped_lock lock(levelsMutex);
        levels[file.number] = std::move(level);
    });
    // Repeats are redrawn in level order, so the threads' timing cannot decide which one stays.
    std::set<Board> seen;
    for (auto& [number, level] : levels) {
        for (int redraw = 1; !seen.insert(canonicalBoard(level.board())).second; ++redraw) {
            level = makeLevel({folder, number}, seed, redraw);
        }
    }
    return levels;
}

int makeLevelSet(const LevelStore& store, std::uint64_t seed, const LevelProgress& progress) {
    int written = 0;
    for (const LevelFolder& folder : plannedFolders()) {
        const std::map<int, LevelData> levels = makeFolder(folder, seed, progress);
        forEachLevel(folder, {},
                     [&](const LevelFile& file) { store.write(file, levels.at(file.number)); });
        written += static_cast<int>(levels.size());
    }
    for (const NumberList& list : plannedNumberLists()) {
        store.writeList(list.path, list.levels);
        ++written;
    }
    return written;
}

} // namespace vialmix
