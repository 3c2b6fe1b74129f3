/*
 * Writes a debt down with keep() and turns it into coins with pay(), which payLeftOver() calls
 * with a capped amount.
 */
#include "economy/coins/OwedCoins.h"

#include <algorithm>

#include "core/state/GameState.h"
#include "platform/Preferences.h"

namespace vialmix {

void OwedCoins::keep(int coins) const {
    secretStore().setInt(key_, coins);
}

void OwedCoins::pay(int coins) const {
    keep(0);
    GameState::coin.ChangeValue(coins);
}

bool OwedCoins::payLeftOver() const {
    const int owed = secretStore().getInt(key_);
    if (owed <= 0) {
        return false;
    }
    // pay() clears the whole note: with a limit of 300, a debt of 500 pays 300 and the rest
    // lapses.
    pay(std::min(owed, most_));
    return true;
}

} // namespace vialmix
