#include "core/services/ads/ADManager.h"

#include <fmt/core.h>

#include "core/services/ads/ADTimeTool.h"
#include "core/services/ads/ConfigUtilityClient.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "platform/Log.h"
#include "platform/ads/StandInAdLibrary.h"

namespace vialmix {
namespace {

constexpr int kUndosPerAd = 5;
/// Seconds for which a reward may still follow the dismissal of its ad.
constexpr float kDismissalDelay = 0.3f;
constexpr TimerName kDismissalCall{"InvokeADCloseFunc"};

struct RewardNames {
    const char* type;
    const char* analytics;
};

constexpr std::array<RewardNames, kAdTypeCount> kRewardNames{{
    {"GameViewAddUndo", "Undo"},
    {"GameViewAddBottle", "AddTube"},
    {"GameViewPassLevel", "Skip"},
    {"ShopViewAddCoin", "Shop"},
    {"WinViewAddCoin", "Pass"},
    {"AdSpin", "AdSpin"},
    {"AdGetSpinReward", "AdGetSpinReward"},
    {"AdGetFirstWinReward", "AdGetFirstWinReward"},
    {"AdGetBattleTili", "AdGetBattleTili"},
    {"AdGetWin10Gift", "AdGetWin10Gift"},
    {"GameViewTip", "Hint"},
}};

bool isKnown(AdType type) {
    return static_cast<std::size_t>(type) < kRewardNames.size();
}

/// The kinds that the booster shop also sells.
bool isBooster(AdType type) {
    return type == AdType::GameViewAddUndo || type == AdType::GameViewAddBottle ||
           type == AdType::GameViewTip;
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
ADManager::~ADManager() = default;

void ADManager::onWake() {
    Instance = this;
    logError("new ConfigUtilityClient()");
    configclient = std::make_unique<ConfigUtility::ConfigUtilityClient>(adLibrary());
    configclient->SetPreferedBannerSize(ConfigUtility::BannerSize::Banner_Adaptive);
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
    isAdFinish = false;
    isRebornAd = isReborn_Ad;
    if (ADTimeTool::instance) {
        ADTimeTool::instance->doNotShowAd = true;
    }
    return showRewardAdFor(*this);
}

bool ADManager::showRewardAdFor(const Behaviour& facade) {
    if (!configclient->ShowRewardAd()) {
        return false;
    }
    requester_ = facade;
    return true;
}

void ADManager::showInterstitialAd() {
    GameState::innerAdCount.ChangeValue(1);
}

void ADManager::SetBannerVisibility(bool) {
    configclient->SetBannerVisibility(false);
}

void ADManager::ShowOpenAds() {
    startRoutine(waitOneFrame());
}

void ADManager::RewardAdOnFinishWithRewarded() {
    isAdFinish = true;
    if (isKnown(adType)) {
        grantReward();
    }
    hasRewardAD = false;
}

void ADManager::grantReward() {
    const AdType type = adType;
    const RewardNames& names = kRewardNames[static_cast<std::size_t>(type)];
    logReward(type, names.type);

    if (const Callback<>& grant = adHandlers().reward(type)) {
        grant();
    } else if (type == AdType::GameViewAddUndo) {
        GameState::undoHint.SetValue(kUndosPerAd);
    } else {
        reportFault(fmt::format("nothing in this scene grants the reward {}", names.type));
    }

    FlurryEvents::instance->RewardAdsEvent(names.analytics);
    if (isBooster(type)) {
        FlurryEvents::instance->GetBoostEvents(names.analytics, "ad");
    }
}

void ADManager::RewardAdOnClosed() {
    hasRewardAD = false;
    invoke(kDismissalCall, kDismissalDelay, &ADManager::InvokeADCloseFunc);
}

void ADManager::InvokeADCloseFunc() {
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
        ads->adType = type;
        if (ads->showRewardAd(false) || ads->ShowRewardedInterstitialAd()) {
            return true;
        }
    }
    if (fallback == AdFallback::Usual && isBooster(type) &&
        ContrastTestCtr::V39IsNeedBoostBuyView()) {
        adHandlers().openBoostShop();
    } else {
        adHandlers().showNoAdNotice();
    }
    return false;
}

} // namespace vialmix
