/*
 * Changes the forms' coin total and shows it on labels. changeFormWallet() books the change before
 * it starts the tween, so the total does not depend on the count being played to its end.
 */
#include "economy/coins/FormWallet.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/state/DataManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Text.h"
#include "ui/theme/Theme.h"

namespace vialmix {

FormWalletPill FormWalletPill::build(Node& parent) {
    Node& plate = theme::plate(parent, "ui/rounded", hud::kCoinPill, palette::kNight).node();
    const theme::Pill pill = theme::coinPill(plate, "CoinBar", {{0, 0}, hud::kCoinPill.size});
    return {&plate, &pill.icon->node(), pill.amount};
}

void FormWalletPill::refresh() const {
    amount->setText(std::to_string(dataManager().UserData.Coins));
}

Tween countLabel(Text& label, int from, int to, float seconds) {
    // The share is tweened and not the number: a float cannot hold every total.
    return tweenValue(&label, 0, 1, seconds, [&label, from, to](float share) {
        label.setText(std::to_string(std::llround(std::lerp(from, to, double{share}))));
    });
}

void addToFormWallet(int change) {
    int& wallet = dataManager().UserData.Coins;
    // The leading 0LL makes the whole sum a long long, so it cannot overflow before the clamp:
    // INT_MAX plus 5 stays INT_MAX. Totals below zero are kept.
    wallet = static_cast<int>(std::clamp<long long>(0LL + wallet + change, INT_MIN, INT_MAX));
}

Tween changeFormWallet(Text& label, int change) {
    constexpr float kCountTime = 1;
    // A reference, so that it reads the new total after addToFormWallet(), while `before` keeps a
    // copy of the old one.
    const int& wallet = dataManager().UserData.Coins;
    const int before = wallet;
    addToFormWallet(change);
    return countLabel(label, before, wallet, kCountTime).onComplete(&label, [&label] {
        label.setText(std::to_string(dataManager().UserData.Coins));
    });
}

} // namespace vialmix
