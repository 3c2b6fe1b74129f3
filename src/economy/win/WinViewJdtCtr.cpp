/*
 * Adds a win to the stored count at each enable and draws bar, text and light from it; `GetGift`
 * sets it back to zero.
 */
#include "economy/win/WinViewJdtCtr.h"

#include <algorithm>

#include "economy/wheel/SpinActCtr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Preferences.h"

namespace vialmix {

namespace {

constexpr int kWinsPerGift = 10;

} // namespace

int WinViewJdtCtr::jdCount() {
    return std::clamp(plainStore().getInt(winViewJdKey, 0), 0, kWinsPerGift);
}

void WinViewJdtCtr::SetJdCount(int wins) {
    plainStore().setInt(winViewJdKey, wins);
}

void WinViewJdtCtr::onEnable() {
    // A full bar stores 10 + 1 = 11, which `jdCount` reads back as 10, so wins beyond a waiting
    // gift are not saved up.
    SetJdCount(jdCount() + 1);
    redraw();
}

void WinViewJdtCtr::redraw() const {
    const int wins = jdCount();
    jdt->setFillAmount(static_cast<float>(wins) / kWinsPerGift);
    txt->setText(std::to_string(wins) + "/" + std::to_string(kWinsPerGift));
    light->setActive(wins == kWinsPerGift);
}

void WinViewJdtCtr::GetGift() {
    if (!light->active()) {
        return;
    }
    SetJdCount(0);
    redraw();
    SpinActCtr::instance->openWinGift();
}

} // namespace vialmix
