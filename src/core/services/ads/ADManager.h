#pragma once

#include <memory>

#include "core/services/ads/AdHandlers.h"
#include "core/services/ads/AdType.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

namespace ConfigUtility {
class IConfigUtilityClient;
}

/// The ad facade of every scene; it is made once and outlives them. It shows only the rewarded ads
/// that the player asks for, and has their rewards granted through `adHandlers()`.
class ADManager : public Behaviour {
public:
    static inline Handle<ADManager> Instance;

    ADManager();
    ~ADManager() override;

    std::unique_ptr<ConfigUtility::IConfigUtilityClient> configclient;
    bool hasRewardAD = false;
    /// The reward of the pending or the last rewarded ad.
    AdType adType = AdType::GameViewAddUndo;
    /// False from the request of a rewarded ad until it pays out.
    bool isAdFinish = false;
    bool isRebornAd = false;
    bool doNotShowAd = false;
    /// Seconds of game time since it woke.
    float adTime = 0;

    /// True when an ad began to show. Most callers want `requestRewardedAd`.
    bool showRewardAd(bool isReborn_Ad);
    bool ShowRewardedInterstitialAd() { return false; }
    /// Counts the request and shows nothing.
    void showInterstitialAd();
    /// The banner stays hidden whatever is asked.
    void SetBannerVisibility(bool show) const;
    bool IsOpenAdsEnable() const { return false; }
    void ShowOpenAds();

    /// Shows a rewarded ad whose outcome concerns `facade` alone.
    bool showRewardAdFor(const Behaviour& facade);
    /// Whether the last rewarded ad was shown for `facade`.
    bool isAdOf(const Behaviour& facade) const { return requester_ == &facade; }

    void RewardAdOnFinishWithRewarded();
    void RewardAdOnClosed();
    void InvokeADCloseFunc() const;
    void InterstitialAdOnClosed() {}

private:
    void onWake() override;
    void onUpdate(float dt) override { adTime += dt; }
    void onDestroy() override;

    void loadInterstitial();
    void loadRewardVideo();
    void grantReward() const;

    Handle<const Behaviour> requester_;
};

/// What the player gets when there is no ad.
enum class AdFallback {
    Usual,  ///< The booster shop for undos, containers and solutions; otherwise the notice.
    Notice, ///< The notice that no ad is available, whatever the kind.
};

/// Asks for a rewarded ad, else for a rewarded interstitial, else falls back. True when an ad
/// shows.
bool requestRewardedAd(AdType type, AdFallback fallback = AdFallback::Usual);

} // namespace vialmix
