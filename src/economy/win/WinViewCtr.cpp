/*
 * Runs one opening of a win view from drawing the coins to the claim. `onEnable` resets the claim,
 * draws and stores the coins, connects the ad signals and starts the needle; then either
 * `Add20Coin` or the way from `askForAd` to `claimMultiplied` ends in `pay`. `isGetCoin` lets just
 * the first claim through. A meter view takes its multiplier from the fill of `ctTool`, and
 * `ctCount` holds it while an ad plays.
 */
#include "economy/win/WinViewCtr.h"

#include <algorithm>

#include "core/services/ads/ADManager.h"
#include "economy/coins/Coins.h"
#include "economy/win/MeterZone.h"
#include "economy/win/UnpaidWinCoins.h"
#include "economy/win/WinViewTipCtr.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "platform/Random.h"
#include "ui/game/Game.h"
#include "ui/game/TimerNames.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr TimerName kInvokeShowBtnCall{"InvokeShowBtn"};

constexpr int kPlainMultiplier = 10;
constexpr float kNextButtonDelay = 1.5f;
constexpr float kCloseDelay = 1.9f;
constexpr float kClaimedAlpha = 0.35f;
constexpr float kNeedleTilt = 35;
constexpr Color kZoneLit = Color::hex(0x7DFF5C);
constexpr Color kBestZoneLit = Color::hex(0xFF4A4A);
constexpr std::size_t kBestZone = 2;

void showNumber(Text* label, const char* sign, int number) {
    if (label) {
        label->setText(sign + std::to_string(number));
    }
}

} // namespace

void WinViewCtr::onEnable() {
    instance = this;
    isGetCoin = false;
    claims->setInteractable(true).setAlpha(1);
    showNextCelebration();
    nextBtn->setActive(false);
    invoke(kInvokeShowBtnCall, kNextButtonDelay, &WinViewCtr::InvokeShowBtn);
    *isBonusLv = false;
    setActiveIfPresent(coinbg, false);
    drawCoins();
    // Replaces the fewest coins stored at the win by the number drawn, and so has to follow
    // `drawCoins`.
    UnpaidWinCoins::keep(coinCount);
    listenForAd();
    if (hasMeter()) {
        ctTool->setFillAmount(0);
        StartCtAct();
    }
}

void WinViewCtr::onDisable() {
    for (Node* celebration : winActObjs) {
        celebration->setActive(false);
    }
    stopSwing();
    cancelAllInvokes();
    GameSenceViewCtr::instance->multiplierAdWanted.disconnect(this);
    GameSenceViewCtr::instance->multiplierAdPaid.disconnect(this);
    if (ADManager::Instance) {
        ADManager::Instance->SetBannerVisibility(true);
    }
}

void WinViewCtr::showNextCelebration() {
    // The count is shared by all win views and read before it is raised: with three celebrations,
    // the first four openings show 0, 1, 2 and 0 again. The list must not be empty, as its size is
    // the divisor.
    const std::size_t turn = static_cast<std::size_t>((*winNum)++) % winActObjs.size();
    for (Node* celebration : winActObjs) {
        celebration->setActive(celebration == winActObjs[turn]);
    }
}

void WinViewCtr::drawCoins() {
    coinCount = chance().rangeInclusive(kFewestCoins, kMostCoins);
    showNumber(cointxt, "+", coinCount);
    showNumber(coinbltxt, "+", coinCount * kPlainMultiplier);
    showNumber(coinbl, "x", kPlainMultiplier);
}

void WinViewCtr::listenForAd() {
    GameSenceViewCtr& views = *GameSenceViewCtr::instance;
    views.multiplierAdWanted.connect(this, &WinViewCtr::askForAd);
    views.multiplierAdPaid.connect(this, &WinViewCtr::claimMultiplied);
    // These handlers are assigned, not added, so each opening of a win view takes them over from
    // the one before.
    adHandlers().reward(AdType::WinViewAddCoin) = {&views, &GameSenceViewCtr::AdToGetCoin};
    adHandlers().closedEarly(AdType::WinViewAddCoin) = {this, &WinViewCtr::resumeAfterAd};
}

void WinViewCtr::Add20Coin() {
    if (!isGetCoin) {
        pay(*isBonusLv ? *bonus : coinCount);
        invoke(kInvokePlayCall, kCloseDelay, &WinViewCtr::InvokePlay);
    }
}

void WinViewCtr::askForAd() {
    if (isGetCoin) {
        return;
    }
    if (hasMeter()) {
        // The needle stops before the ad is requested, so the multiplier paid later is the one
        // read at the tap.
        CtGetCount();
    }
    requestRewardedAd(AdType::WinViewAddCoin);
}

void WinViewCtr::resumeAfterAd() {
    if (hasMeter() && !isGetCoin) {
        StartCtAct();
    }
}

void WinViewCtr::claimMultiplied() {
    if (!isGetCoin) {
        // Without a meter, 18 coins pay 180.
        pay(coinCount * (hasMeter() ? *ctCount : kPlainMultiplier));
    }
}

void WinViewCtr::pay(int coins) {
    // Set before anything is paid, so that neither claim can pay a second time.
    isGetCoin = true;
    claims->setInteractable(false).setAlpha(kClaimedAlpha);
    UnpaidWinCoins::pay(coins);
    // The next level starts at once, and shows behind the backdrop until this view leaves.
    Game::current()->startLevel();

    showNumber(cointxt, "+", coins);
    setActiveIfPresent(coinbg, true);
    // Has to follow the payment, as the tip compares the player's coins with the next price.
    WinViewTipCtr::instance->Set();
    showCoinGain(*GameSenceViewCtr::instance->coinFlyObj);
}

void WinViewCtr::InvokePlay() {
    AllViewTool::close(&node());
}

void WinViewCtr::StartCtAct() {
    stopSwing();
    startRoutine(isCtV3 ? CtAct_v3new() : CtAct());
}

int WinViewCtr::CtGetCount() {
    stopSwing();
    return *ctCount = meterMultiplierAt(ctTool->fillAmount());
}

void WinViewCtr::stopSwing() {
    // Stopping the routine alone would leave the current tweens running to their ends, since it
    // only starts them.
    stopAllRoutines();
    for (const Tween& tween : {t1, t2, t3}) {
        tween.kill();
    }
}

Routine WinViewCtr::CtAct() {
    zz->setLocalPosition(oriR->localPosition()).setRotation(oriR->rotation());
    std::vector<Vec2> path;
    for (const Node* point : ctActPs) {
        path.push_back(point->localPosition());
    }
    for (bool outward = true;; outward = !outward) {
        t1 = moveLocalAlong(zz, path, time).ease(Ease::Linear);
        // 35 degrees to each side match the dial's sweep of 70.
        t2 = rotateTo(zz, outward ? -kNeedleTilt : kNeedleTilt, time).ease(Ease::Linear);
        t3 = fillTo(ctTool, outward ? 1 : 0, time).ease(Ease::Linear);
        // Turned round after each leg, so that the next move leads back along the same points.
        std::ranges::reverse(path);
        co_await seconds(time);
    }
}

Routine WinViewCtr::CtAct_v3new() {
    zz->setLocalPosition(oriR->localPosition());
    for (bool outward = true;; outward = !outward) {
        t1 = moveLocalTo(zz, (outward ? endR : oriR)->localPosition(), time).ease(Ease::Linear);
        t3 = fillTo(ctTool, outward ? 1 : 0, time).ease(Ease::Linear);
        co_await seconds(time);
    }
}

void WinViewCtr::onUpdate(float) {
    // `isCtV3` is tested first, so the null `ctTool` of a view without a meter is not read. A
    // curved meter and a bonus level leave the labels and the payout alone.
    const auto zone = isCtV3 && !*isBonusLv ? meterZoneAt(ctTool->fillAmount()) : std::nullopt;
    if (!zone) {
        return;
    }
    const std::array labels{ct1, ct2, ct3, ct4, ct5};
    const Color lit = *zone == kBestZone ? kBestZoneLit : kZoneLit;
    for (Text* label : labels) {
        label->setColor(label == labels[*zone] ? lit : kWhite);
    }
    showNumber(coinTxt, "+", coinCount * kMeterZones[*zone].multiplier);
}

} // namespace vialmix
