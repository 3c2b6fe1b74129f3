/*
 * Picks the file number for a level, and tells whether the chosen level is on the list that the
 * test groups select.
 */
#include "ballsort/shared/LevelChoice.h"

#include <algorithm>

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/GameWhData.h"
#include "platform/Random.h"

namespace vialmix {

bool CheckIsWh() {
    const ContrastTestCtr& tests = *ContrastTestCtr::instance;
    if (tests._contrastTestType_wh != ContrastTestType_Wh::contrast) {
        return false;
    }
    const GameWhData& lists = *GameWhData::instance;
    const bool secondList = tests._contrastTestType_wh2 == ContrastTestType_Wh2::contrast;
    const std::vector<int>& levels = secondList ? lists.whData_ct : lists.whData;
    return std::ranges::find(levels, GameState::chosenLevel()) != levels.end();
}

// A restart returns the stored draw, so the player meets the same level again; with nothing drawn
// yet, it draws like a new start. The range runs from 200 to last_, both included.
int StandInLevel::numberFor(int level, bool isRestart) {
    constexpr int kFirstStandIn = 200;
    if (level <= GameState::maxLevel) {
        return level;
    }
    if (!isRestart || lv == 0) {
        lv = chance().rangeInclusive(kFirstStandIn, last_);
    }
    return lv;
}

} // namespace vialmix
