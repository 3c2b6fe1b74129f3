#pragma once

#include <set>
#include <string>
#include <vector>

#include "rules/LevelStore.h"

namespace vialmix {

/// Moves the battle sources with solutions of 18, 19 and 20 moves to the front, in that order.
class BattleLevelTool {
public:
    /// An empty `output` stands for BattleDataNew2 in the resource folder.
    BattleLevelTool(LevelStore store, const std::string& output);

    /// Returns one line about what it wrote; throws std::runtime_error with a bad file's name.
    std::string Start();

    /// The source levels whose solution has that many moves, ascending.
    std::vector<int> index_19;
    std::vector<int> index_20;
    std::vector<int> index_18;
    std::string localPath;

private:
    void collectGroups();
    void moveGroupsForward();
    void copyTheRest();
    void copy(int source, int position);

    LevelStore store_;
    std::set<int> written_;
};

} // namespace vialmix
