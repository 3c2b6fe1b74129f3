/*
 * Counts the launch and reads the developer flag when it wakes, then publishes itself and reads
 * its five level lists each time it is enabled.
 */
#include "core/state/GameWhData.h"

#include "core/state/GameState.h"
#include "core/state/LevelFiles.h"
#include "platform/Settings.h"

namespace vialmix {

void GameWhData::onWake() {
    isTest = settings().flag("developer");
    GameState::appLaunchCount.ChangeValue(1);
}

void GameWhData::onEnable() {
    instance = this;
    loadLists();
}

void GameWhData::loadLists() {
    whData = readNumberList("WhData");
    whData_ct = readNumberList("WhData_ct");
    fiveData_A = readNumberList("fiveData_A");
    fiveData_B = readNumberList("fiveData_B");
    threeData = readNumberList("threeData");
}

} // namespace vialmix
