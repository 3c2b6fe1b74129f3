#include "economy/gifts/FirstWinViewCtr.h"

#include "core/services/ads/ADManager.h"
#include "core/services/ads/AdHandlers.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/NewDay.h"
#include "core/state/OnceFlag.h"
#include "economy/coins/Coins.h"
#include "economy/coins/OwedCoins.h"
#include "economy/gifts/PrizeStage.h"
#include "economy/shop/SkinOwnership.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/Text.h"
#include "platform/Preferences.h"
#include "ui/game/GameEvents.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr int kFirstLevel = 7;
constexpr int kFirstCoins = 200;
constexpr int kDailyCoins = 300;
constexpr int kGiftBackground = 1;
/// The coins of a box that has been opened, until they are claimed.
constexpr OwedCoins kUnpaidCoins{"unpaid_gift_coins", kDailyCoins};
/// In the encrypted store, 1 while the background of the first box is owed, from its opening until
/// its lid comes off.
constexpr std::string_view kUnpaidBackgroundKey = "unpaid_gift_background";
/// In the encrypted store, 1 while the first gift ever is on screen with its box shut: from the
/// frame that uses up the once-only flag and the day until the box opens or is declined.
constexpr std::string_view kFirstGiftShownKey = "first_gift_shown";

void showCoins() {
    showCoinGain(*GameSenceViewCtr::instance->spinCoinFlyObj);
}

} // namespace

void FirstWinViewCtr::onWake() {
    gameEvents().giftMayOpen.connect(this, &FirstWinViewCtr::OpenView);
    adHandlers().reward(AdType::AdGetFirstWinReward) = {this, &FirstWinViewCtr::AdCallBack};
    view->get<AllViewTool>()->closed.connect(this, [this] { box.close(); });
    prepare(false);
}

void FirstWinViewCtr::onStart() {
    if (kUnpaidCoins.payLeftOver()) {
        showCoins();
    }
    if (secretStore().getInt(kUnpaidBackgroundKey) != 0) {
        grantBackground();
        ctbg.raiseBadge();
    }
}

void FirstWinViewCtr::OpenView() {
    if (view->active() || !ContrastTestCtr::V32IsFirst()) {
        return;
    }
    // A first gift that the game ended on before its box opened comes back, on no new day.
    const bool comesBack = secretStore().getInt(kFirstGiftShownKey) != 0;
    if (!comesBack && (GameState::chosenLevel() < kFirstLevel || !CheckNewDay())) {
        return;
    }
    const bool firstEver = comesBack || takeOnceFlag(isFirstOpenKey);
    if (firstEver) {
        secretStore().setInt(kFirstGiftShownKey, 1);
    }
    prepare(firstEver);
    if (!isFirstOpen) {
        FlurryEvents::instance->ClaimEvent_Show();
    }
    AllViewTool::open(view);
}

void FirstWinViewCtr::prepare(bool firstEver) {
    isFirstOpen = firstEver;
    ResetAll();
    titleFirstOpen->setActive(firstEver);
    titleFirstWin->setActive(!firstEver);
    adBtn_callBack->setActive(firstEver);
    coinTxt->setText(timesText(coins()));
}

bool FirstWinViewCtr::CheckNewDay() const {
    return takeNewDay(getWinDayTime, dayInterval);
}

double FirstWinViewCtr::GetCurrentTimeInDays() {
    return localDays();
}

void FirstWinViewCtr::ResetAll() {
    ctbg.hide();
    for (Node* part : {coin100, getBtn, adBtn_callBack}) {
        part->setActive(false);
    }
    for (Node* part : {adBtn, noBtn, box.hz}) {
        part->setActive(true);
    }
    box.close();
}

void FirstWinViewCtr::AdGetGift() {
    requestRewardedAd(AdType::AdGetFirstWinReward);
}

void FirstWinViewCtr::AdCallBack() {
    for (Node* button : {adBtn, adBtn_callBack, noBtn}) {
        button->setActive(false);
    }
    secretStore().setInt(kFirstGiftShownKey, 0);
    if (givesBackground()) {
        secretStore().setInt(kUnpaidBackgroundKey, 1);
    } else {
        kUnpaidCoins.keep(coins());
    }
    GiftOpenAct();
}

void FirstWinViewCtr::GiftOpenAct() {
    box.open().onComplete(this, &FirstWinViewCtr::revealPrize);
}

void FirstWinViewCtr::revealPrize() {
    if (givesBackground()) {
        grantBackground();
        ctbg.show(kGiftBackground);
    } else {
        coin100->setActive(true);
    }
    getBtn->setActive(true);
    box.hz->setActive(false);
    confetti->play();
}

void FirstWinViewCtr::GetGift() {
    view->setActive(false);
    if (givesBackground()) {
        BgFly_ct();
    } else {
        kUnpaidCoins.pay(coins());
        showCoins();
        FlurryEvents::instance->ClaimEvent_Claim();
    }
    isFirstOpen = false;
}

void FirstWinViewCtr::decline() const {
    if (noBtn->active()) {
        secretStore().setInt(kFirstGiftShownKey, 0);
        view->get<AllViewTool>()->CloseAct();
    }
}

void FirstWinViewCtr::grantBackground() {
    secretStore().setInt(kUnpaidBackgroundKey, 0);
    grantSkin(SkinKind::Background, kGiftBackground);
}

bool FirstWinViewCtr::givesBackground() const {
    return isFirstOpen && ContrastTestCtr::V35IsBg();
}

int FirstWinViewCtr::coins() const {
    return isFirstOpen ? kFirstCoins : kDailyCoins;
}

} // namespace vialmix
