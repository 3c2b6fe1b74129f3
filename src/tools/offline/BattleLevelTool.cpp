/*
 * Sorts the battle sources into groups by solution length, then writes renumbered copies of them
 * to the output folder. Grouped sources take the front positions and trade places with the files
 * that stood there; the remaining later ones keep their numbers. The groups must be complete
 * before any copying, since both copying steps read them.
 */
#include "tools/offline/BattleLevelTool.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/Log.h"
#include "rules/LevelError.h"
#include "tools/offline/OfflineTools.h"

namespace vialmix {
namespace {

constexpr int kFirstCopiedLevel = 27;
/// This source keeps out of the 20-move group's exchanges, though it uses up a position.
constexpr int kPassedOverLevel = 16;

} // namespace

// `localPath` is declared before `store_`, so it is set while `store` still holds its resources;
// swapping the two members would read a moved-from store.
BattleLevelTool::BattleLevelTool(LevelStore store, const std::string& output)
    : localPath(output.empty() ? store.resources.folder() + "/BattleDataNew2" : output),
      store_(std::move(store)) {}

std::string BattleLevelTool::Start() {
    index_18 = index_19 = index_20 = {};
    written_.clear();
    logError("Beginning......");
    collectGroups();
    logInfo("Done......");
    moveGroupsForward();
    copyTheRest();
    logInfo("Done2......");
    return fmt::format("Wrote {} battle levels to {}", written_.size(), localPath);
}

void BattleLevelTool::collectGroups() {
    for (int source = 1; source <= kBattleSources.lastLevel; ++source) {
        logInfo("Loading......");
        const LevelData level = store_.read({kBattleSources, source});
        // Two path entries make one move, so 36 entries are 18 moves. Sources of other lengths
        // join no group.
        switch (level.hintPath.size() / 2) {
        case 0:
            throw LevelError(kBattleSources.path(source) + ".txt: it has no solution");
        case 18:
            index_18.push_back(source);
            break;
        case 19:
            index_19.push_back(source);
            break;
        case 20:
            index_20.push_back(source);
            break;
        }
    }
}

void BattleLevelTool::moveGroupsForward() {
    int position = 1;
    for (const std::vector<int>* group : {&index_18, &index_19, &index_20}) {
        for (int source : *group) {
            if (group != &index_20 || source != kPassedOverLevel) {
                // With source 40 at position 3, file 40 becomes C_Level_3 and file 3 becomes
                // C_Level_40.
                copy(source, position);
                copy(position, source);
            }
            ++position;
        }
    }
}

void BattleLevelTool::copyTheRest() {
    for (int source = kFirstCopiedLevel; source <= kBattleSources.lastLevel; ++source) {
        const auto holdsSource = [source](const std::vector<int>& group) {
            // The search needs ascending groups, which `collectGroups` ensures by visiting sources
            // in order.
            return std::ranges::binary_search(group, source);
        };
        if (!holdsSource(index_18) && !holdsSource(index_19) && !holdsSource(index_20)) {
            copy(source, source);
        }
    }
}

void BattleLevelTool::copy(int source, int position) {
    std::string text = store_.content(kBattleSources.path(source));
    // Any run of line ends shrinks to the single one added below. A text of nothing else becomes
    // empty, as npos + 1 is 0.
    text.erase(text.find_last_not_of("\r\n") + 1);
    writeToolOutput(fmt::format("{}/C_Level_{}.txt", localPath, position), text + '\n');
    // A position written twice counts once, because this is a set.
    written_.insert(position);
}

} // namespace vialmix
