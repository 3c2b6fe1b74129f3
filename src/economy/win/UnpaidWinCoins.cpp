#include "economy/win/UnpaidWinCoins.h"

#include <algorithm>

#include "core/state/GameState.h"
#include "economy/coins/Coins.h"
#include "economy/win/WinViewCtr.h"
#include "platform/Preferences.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr std::string_view kUnpaidCoinsKey = "unpaid_win_coins";

} // namespace

void UnpaidWinCoins::keep(int coins) {
    secretStore().setInt(kUnpaidCoinsKey, coins);
}

void UnpaidWinCoins::onStart() {
    if (const int unpaid = secretStore().getInt(kUnpaidCoinsKey); unpaid > 0) {
        forget();
        GameState::coin.ChangeValue(std::min(unpaid, WinViewCtr::kMostCoins));
        showCoinGain(*GameSenceViewCtr::instance->coinFlyObj);
    }
}

} // namespace vialmix
