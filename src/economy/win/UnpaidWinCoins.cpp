/*
 * Passes each call on to the one shared `kOwed`, so that a keep, a claim and the next scene's
 * start work on the same amount; the start shows a gain only if `payLeftOver` returns true.
 */
#include "economy/win/UnpaidWinCoins.h"

#include "economy/coins/Coins.h"
#include "economy/coins/OwedCoins.h"
#include "economy/win/WinViewCtr.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr OwedCoins kOwed{"unpaid_win_coins", WinViewCtr::kMostCoins};

} // namespace

void UnpaidWinCoins::keepForTheWin() {
    keep(WinViewCtr::kFewestCoins);
}

void UnpaidWinCoins::keep(int coins) {
    kOwed.keep(coins);
}

void UnpaidWinCoins::pay(int coins) {
    kOwed.pay(coins);
}

void UnpaidWinCoins::onStart() {
    if (kOwed.payLeftOver()) {
        showCoinGain(*GameSenceViewCtr::instance->coinFlyObj);
    }
}

} // namespace vialmix
