/*
 * Reads and writes the player's levels and counters, limiting numbers on the way. The current
 * level has two homes: `UserData` while a DataManager exists, the encrypted store otherwise, and
 * chosenLevel and SetChosenLevel pick between them by the same test. The other levels go straight
 * to the encrypted store, stamina and the `twOn` switch to the plain one.
 */
#include "core/state/GameState.h"

#include "core/state/DataManager.h"
#include "rules/LevelFolder.h"

namespace vialmix {

namespace {

constexpr std::string_view kWaterLevelKey = "level_playing_water";
constexpr std::string_view kBattleLevelKey = "lvPlayingKey_Battle";
constexpr std::string_view kTiliKey = "tili";
constexpr std::string_view kTwOnKey = "tw_on";

/// Far enough below the limit of an int for any sum that the game makes with a level.
constexpr int kHighestLevel = 100'000'000;
constexpr int kBattleLevelAfterLast = 50;

// A missing entry reads as 1, and a stored number outside the range is brought to its nearer end:
// 0 gives 1.
int readLevel(std::string_view key, int highest) {
    return std::clamp(secretStore().getInt(key, 1), 1, highest);
}

} // namespace

int GameState::chosenLevel() {
    DataManager* data = DataManager::Instance();
    return data ? data->UserData.Level() : storedLevel();
}

void GameState::SetChosenLevel(int level) {
    if (DataManager* data = DataManager::Instance()) {
        data->UserData.SetLevel(level);
    } else {
        secretStore().setInt(kLevelPlayingKey, level);
    }
}

int GameState::storedLevel() {
    return readLevel(kLevelPlayingKey, kHighestLevel);
}

int GameState::chosenLevel_Water() {
    return readLevel(kWaterLevelKey, kHighestLevel);
}

void GameState::SetChosenLevel_Water(int level) {
    secretStore().setInt(kWaterLevelKey, level);
}

int GameState::battleLevel() {
    return readLevel(kBattleLevelKey, kBattleLevels.lastLevel);
}

void GameState::SetBattleLevel(int level) {
    // With 366 as the last level, 366 is stored as it is and 367 becomes 50.
    const bool pastLast = level > kBattleLevels.lastLevel;
    secretStore().setInt(kBattleLevelKey, pastLast ? kBattleLevelAfterLast : level);
}

bool GameState::isWaterLv_CtWaterIn() {
    const int level = chosenLevel();
    // The first test leaves out level 2, which also ends in 2.
    return level > 10 && level % 10 == 2;
}

int GameState::tili() {
    // A missing entry reads as full stamina, and a stored 12 reads as 10.
    return std::min(plainStore().getInt(kTiliKey, kMaxTili), kMaxTili);
}

void GameState::SetTili(int stamina) {
    plainStore().setInt(kTiliKey, std::min(stamina, kMaxTili));
}

bool GameState::twOn() {
    // On until switched off: a missing entry counts as 1.
    return plainStore().getInt(kTwOnKey, 1) == 1;
}

void GameState::SetTwOn(bool on) {
    plainStore().setInt(kTwOnKey, on ? 1 : 0);
}

} // namespace vialmix
