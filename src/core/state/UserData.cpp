/*
 * Caches the stored level after its first read, while the extra pipe count goes straight to the
 * shared booster stock.
 */
#include "core/state/UserData.h"

#include "core/state/GameState.h"

namespace vialmix {

int UserData::Level() const {
    if (level == kNotRead) {
        level = GameState::storedLevel();
    }
    return level;
}

void UserData::SetLevel(int value) {
    secretStore().setInt(kLevelPlayingKey, value);
    // Read back through storedLevel(), so that the cache holds what a fresh start would read.
    level = GameState::storedLevel();
}

int UserData::AddPipe() const {
    return GameState::addBottleHint.GetValue();
}

void UserData::SetAddPipe(int count) {
    GameState::addBottleHint.SetValue(count);
}

} // namespace vialmix
