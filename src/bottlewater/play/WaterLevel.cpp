/*
 * Tells which level is current, steps it on and reads its cells into `data`. number(), advance()
 * and LoadData() each ask hasOwnTrack() which of two counters applies, so they agree only while
 * that answer stays the same.
 */
#include "bottlewater/play/WaterLevel.h"

#include <algorithm>

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/GameWhData.h"
#include "core/state/LevelFiles.h"

namespace vialmix {
namespace {

/// The game's own track leaves out the ball game's easiest levels.
constexpr int kOwnTrackLead = 22;

bool hasOwnTrack() {
    return ContrastTestCtr::V33IsWaterBtn();
}

bool listsCurrentLevel(const std::vector<int>& levels) {
    return std::ranges::find(levels, GameState::chosenLevel()) != levels.end();
}

} // namespace

int WaterLevel::number() {
    return hasOwnTrack() ? GameState::chosenLevel_Water() : GameState::chosenLevel();
}

void WaterLevel::advance() {
    if (hasOwnTrack()) {
        GameState::SetChosenLevel_Water(number() + 1);
    } else {
        GameState::SetChosenLevel(number() + 1);
    }
    GameState::lvPassCount.ChangeValue(1);
}

int WaterLevel::SetBallCount() {
    constexpr int kGroupA = 2;
    constexpr int kGroupB = 3;
    const GameWhData& lists = *GameWhData::instance;
    const int group = static_cast<int>(ContrastTestCtr::instance->_contrastTestType_5);
    if (group < kGroupA && !ContrastTestCtr::V32Is3()) {
        return kTubeCapacity;
    }
    if (ContrastTestCtr::V32Is3() && listsCurrentLevel(lists.threeData)) {
        return kTubeCapacity - 1;
    }
    // Group 2 looks only at list A and group 3 only at list B. Any other group that gets this far
    // finds its level in either list.
    const bool hasFive = (group != kGroupB && listsCurrentLevel(lists.fiveData_A)) ||
                         (group != kGroupA && listsCurrentLevel(lists.fiveData_B));
    return hasFive ? kTubeCapacity + 1 : kTubeCapacity;
}

void WaterLevel::LoadData(bool isRestart) {
    isWh = CheckIsWh();
    // The cap comes before the lead: with a `maxLevel` of 100, level 150 on the own track asks for
    // 122, while number() still says 150.
    const int wanted =
        hasOwnTrack() ? std::min(number(), GameState::maxLevel) + kOwnTrackLead : number();
    const LevelFile file{kNormalLevels, standIn_.numberFor(wanted, isRestart)};
    data = readLevelOrTell(file).value_or(LevelData()).bottleCells();
}

} // namespace vialmix
