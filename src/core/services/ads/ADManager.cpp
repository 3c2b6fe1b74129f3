/*
 * Carries a rewarded ad from the request to its reward. requestRewardedAd stores the kind in
 * adType and shows the ad; later the listeners either grant that kind's reward or, some time after
 * the dismissal, run the handler for an ad closed early. isAdFinish tells the two apart:
 * showRewardAd clears it and a reward sets it. requester_ holds the facade whose ad was shown
 * last, and the listeners check isAdOf before they act.
 */
#include "core/services/ads/ADManager.h"

#include <fmt/core.h>

#include "core/services/ads/ADTimeTool.h"
#include "core/services/ads/ConfigUtilityClient.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/Boosters.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "platform/Log.h"
#include "platform/ads/StandInAdLibrary.h"

namespace vialmix {
namespace {

/// Seconds for which a reward may still follow the dismissal of its ad.
constexpr float kDismissalDelay = 0.3f;
// The dismissal call has a name so that showRewardAd can cancel it while it is pending.
constexpr TimerName kDismissalCall{"InvokeADCloseFunc"};

/// The kind's name in the log; none for a value that is no kind. A switch, so that the compiler
/// names a kind that has no name.
const char* typeName(AdType type) {
    switch (type) {
    case AdType::GameViewAddUndo:
        return "GameViewAddUndo";
    case AdType::GameViewAddBottle:
        return "GameViewAddBottle";
    case AdType::GameViewPassLevel:
        return "GameViewPassLevel";
    case AdType::ShopViewAddCoin:
        return "ShopViewAddCoin";
    case AdType::WinViewAddCoin:
        return "WinViewAddCoin";
    case AdType::AdSpin:
        return "AdSpin";
    case AdType::AdGetSpinReward:
        return "AdGetSpinReward";
    case AdType::AdGetFirstWinReward:
        return "AdGetFirstWinReward";
    case AdType::AdGetBattleTili:
        return "AdGetBattleTili";
    case AdType::AdGetWin10Gift:
        return "AdGetWin10Gift";
    case AdType::GameViewTip:
        return "GameViewTip";
    }
    return nullptr;
}

/// The name under which the reward is reported: a booster's own, else mostly that of the kind.
const char* analyticsName(AdType type) {
    // A booster's own event name wins over the names below, even for a booster that the shop does
    // not sell.
    if (const BoosterKind* booster = boosterPaidBy(type)) {
        return booster->rewardEvent;
    }
    switch (type) {
    case AdType::ShopViewAddCoin:
        return "Shop";
    case AdType::WinViewAddCoin:
        return "Pass";
    default:
        return typeName(type);
    }
}

// A value outside the enumeration falls through the switch in typeName and gives null. Both the
// reward and the early dismissal skip such a kind, so the code after this check can use the name.
bool isKnown(AdType type) {
    return typeName(type) != nullptr;
}

/// The kinds that the booster shop also sells.
bool isBooster(AdType type) {
    const BoosterKind* booster = boosterPaidBy(type);
    // Being paid for by an ad is not enough: a booster without a shop caption does not count here,
    // so its missing ad leads to the notice and not to the shop.
    return booster && booster->shopCaption;
}

void logReward(AdType type, const char* name) {
    const std::string line = fmt::format("RewardAdOnFinishWithRewarded : AdType.{}", name);
    logError(line);
    if (DataManager::Instance() && (isBooster(type) || type == AdType::GameViewPassLevel)) {
        logError(fmt::format("{}  _ {}", name, line));
    }
}

Routine waitOneFrame() {
    co_await nextFrame();
}

} // namespace

ADManager::ADManager() = default;
// Defined here, where ConfigUtilityClient is a complete type, as deleting the client requires.
ADManager::~ADManager() = default;

void ADManager::onWake() {
    Instance = this;
    logError("new ConfigUtilityClient()");
    configclient = std::make_unique<ConfigUtility::ConfigUtilityClient>(adLibrary());
    configclient->SetPreferedBannerSize(ConfigUtility::BannerSize::Banner_Adaptive);
    // The loads wait in the callback until the client reports that it is initialized.
    configclient->initialize(this, [this] {
        loadInterstitial();
        loadRewardVideo();
        configclient->LoadNativeAd();
    });
}

void ADManager::onDestroy() {
    configclient->CleanUp();
}

void ADManager::loadInterstitial() {
    configclient->LoadInterstitial();
    configclient->interadListener->OnDismiss.connect(this, &ADManager::InterstitialAdOnClosed);
}

void ADManager::loadRewardVideo() {
    // Both handlers are connected before the load starts, so no event of the ad can be missed. The
    // test of isAdFinish drops a second reward event for the same showing, which would otherwise
    // grant twice.
    configclient->rewardListener->OnFinishWithReward.connect(this, [this] {
        if (isAdOf(*this) && !isAdFinish) {
            RewardAdOnFinishWithRewarded();
        }
    });
    configclient->rewardListener->OnDismiss.connect(this, [this] {
        if (isAdOf(*this)) {
            RewardAdOnClosed();
        }
    });
    configclient->LoadRewardVideo();
}

bool ADManager::showRewardAd(bool isReborn_Ad) {
    // What was still to be done about the last ad would now act on this one's kind.
    cancelInvoke(kDismissalCall);
    // Cleared before the ad is shown, since a value left from the last rewarded ad would make the
    // listener ignore this one's reward.
    isAdFinish = false;
    isRebornAd = isReborn_Ad;
    if (ADTimeTool::instance) {
        ADTimeTool::instance->doNotShowAd = true;
    }
    return showRewardAdFor(*this);
}

bool ADManager::showRewardAdFor(const Behaviour& facade) {
    // The requester changes only after a successful show. A failed attempt leaves the previous one
    // in place, so late events of that ad still find their facade.
    if (!configclient->ShowRewardAd()) {
        return false;
    }
    requester_ = facade;
    return true;
}

void ADManager::showInterstitialAd() {
    GameState::innerAdCount.ChangeValue(1);
}

void ADManager::SetBannerVisibility(bool) const {
    configclient->SetBannerVisibility(false);
}

void ADManager::ShowOpenAds() {
    startRoutine(waitOneFrame());
}

void ADManager::RewardAdOnFinishWithRewarded() {
    // Set before the grant, so that a repeated reward event or a pending dismissal call already
    // finds this ad settled.
    isAdFinish = true;
    if (isKnown(adType)) {
        grantReward();
    }
    hasRewardAD = false;
}

void ADManager::grantReward() const {
    // The handler may request another ad, which overwrites adType; the copy keeps the reports
    // below on the kind that was granted.
    const AdType type = adType;
    logReward(type, typeName(type));

    // A handler registered for the kind comes first. Undo has a built-in grant for when there is
    // none, and for other kinds a missing handler is a fault.
    if (const Callback<>& grant = adHandlers().reward(type)) {
        grant();
    } else if (type == AdType::GameViewAddUndo) {
        GameState::undoHint.SetValue(kUndosAfterAnAd);
    } else {
        reportFault(fmt::format("nothing in this scene grants the reward {}", typeName(type)));
    }

    FlurryEvents::instance->RewardAdsEvent(analyticsName(type));
    if (isBooster(type)) {
        FlurryEvents::instance->GetBoostEvents(analyticsName(type), "ad");
    }
}

void ADManager::RewardAdOnClosed() {
    hasRewardAD = false;
    // The reward may arrive after the dismissal. If it comes 0.1 seconds later, it sets
    // isAdFinish, and the call at 0.3 seconds returns without treating the ad as closed early.
    invoke(kDismissalCall, kDismissalDelay, &ADManager::InvokeADCloseFunc);
}

void ADManager::InvokeADCloseFunc() const {
    // Reaching the code below means that the delay passed without a reward. The kind's own handler
    // runs first, then the shop opens for boosters that it sells.
    if (isAdFinish || !isKnown(adType)) {
        return;
    }
    adHandlers().closedEarly(adType)();
    if (isBooster(adType)) {
        adHandlers().openBoostShop();
    }
}

bool requestRewardedAd(AdType type, AdFallback fallback) {
    if (ADManager* ads = ADManager::Instance.get()) {
        // Stored before the show, because the listeners know the kind of the ad from this field
        // alone.
        ads->adType = type;
        // The rewarded interstitial is tried only if the rewarded ad could not be shown. True
        // means that an ad is on screen, not that its reward was earned; that comes through the
        // listeners.
        if (ads->showRewardAd(false) || ads->ShowRewardedInterstitialAd()) {
            return true;
        }
    }
    // Reached when no ad could be shown or the scene has no ADManager. The shop opens if the
    // caller allows the usual fallback, the shop sells this booster and the test group has that
    // view; if one of these fails, the player gets the notice.
    if (fallback == AdFallback::Usual && isBooster(type) &&
        ContrastTestCtr::V39IsNeedBoostBuyView()) {
        adHandlers().openBoostShop();
    } else {
        adHandlers().showNoAdNotice();
    }
    return false;
}

} // namespace vialmix
