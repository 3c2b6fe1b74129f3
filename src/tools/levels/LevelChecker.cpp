/*
 * Checks planned levels and lists their problems as text. Each level is first judged on its own,
 * in parallel; repeats are then searched for on one thread in the plan's order, which keeps the
 * report the same from run to run. The check of the whole set adds the number lists.
 */
#include "tools/levels/LevelChecker.h"

#include <map>

#include "rules/CanonicalBoard.h"
#include "rules/LevelError.h"
#include "tools/levels/LevelFlaws.h"
#include "tools/levels/LevelPlan.h"

namespace vialmix {
namespace {

struct Verdict {
    /// Empty for a sound level.
    std::string problem;
    /// The canonical board of a sound level with tubes of four.
    std::optional<Board> board;
};

Verdict judge(const LevelStore& store, const LevelFile& file) {
    try {
        const LevelData level = store.read(file);
        if (const auto flaw = findFlaw(file, level)) {
            return {file.path() + ".txt: " + *flaw};
        }
        // Without a board the level takes no part in the search for repeats.
        if (file.folder.capacity != kTubeCapacity) {
            return {};
        }
        return {.board = canonicalBoard(level.board())};
    } catch (const LevelError& error) {
        // Kept as a verdict, because an exception leaving the worker would stop the check of the
        // other levels.
        return {error.what()};
    }
}

} // namespace

std::vector<std::string> checkFolder(const LevelStore& store, const LevelFolder& folder,
                                     const LevelProgress& progress) {
    // Indexed by level number, hence the extra element. It never grows while the threads run, so
    // each writes its own element without a lock.
    std::vector<Verdict> verdicts(folder.lastLevel + 1);
    forEachLevel(folder, progress,
                 [&](const LevelFile& file) { verdicts[file.number] = judge(store, file); });

    std::vector<std::string> problems;
    std::map<Board, int> firstWithBoard;
    for (int number : plannedLevels(folder)) {
        const auto& [problem, board] = verdicts[number];
        // `try_emplace` keeps the earlier entry: if 12 and then 40 have equal boards, 12 finds
        // itself and 40 finds 12.
        const int first = board ? firstWithBoard.try_emplace(*board, number).first->second : number;
        if (!problem.empty()) {
            problems.push_back(problem);
        } else if (first != number) {
            problems.push_back(folder.path(number) + ".txt: it repeats level " +
                               std::to_string(first));
        }
    }
    return problems;
}

std::vector<std::string> checkLevelSet(const LevelStore& store, const LevelProgress& progress) {
    std::vector<std::string> problems;
    for (const LevelFolder& folder : plannedFolders()) {
        const std::vector<std::string> found = checkFolder(store, folder, progress);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (const NumberList& list : plannedNumberLists()) {
        try {
            // Read only to see whether it throws; the numbers are not used.
            store.readList(list.path);
        } catch (const LevelError& error) {
            problems.emplace_back(error.what());
        }
    }
    return problems;
}

} // namespace vialmix
