#pragma once

#include <functional>
#include <memory>

#include "core/services/ads/AdListeners.h"
#include "engine/scene/Behaviour.h"

namespace vialmix::ConfigUtility {

enum class BannerSize {
    Banner_Smart = 1,
    Banner_Height_50,
    Banner_Height_90,
    Banner_320_50,
    Banner_768_90,
    Banner_Adaptive,
};

enum class BannerPosition { Top = 1, Bottom };

/// All that the ad facades ask of the ad library.
class IConfigUtilityClient : public Object {
public:
    using Answer = std::function<void(bool)>;

    /// Made by `initialize`.
    std::shared_ptr<BannerAdListener> bannerListener;
    std::shared_ptr<InterstitialAdListener> interadListener;
    std::shared_ptr<RewardVideoAdListener> rewardListener;
    std::shared_ptr<UniNativeAdListener> nativeListener;

    /// `gameobject` hosts the client's routines. The callback runs once, within 6 s.
    virtual void initialize(Handle<Behaviour> gameobject,
                            std::function<void()> initializeCallback) = 0;
    virtual void UpdateOrientation(int targetOri) = 0;

    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    /// Takes effect only before `initialize`.
    virtual void SetPreferedBannerSize(BannerSize size) = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;
    virtual int getCurrentSuggestBannerAdHeight() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placeid) = 0;
    virtual Routine IsInterstitialLoadedCo(int placeid, Answer callback) = 0;
    virtual bool ShowInterstitial(int placeid) = 0;
    virtual Routine ShowInterstitialCo(int placeid, Answer callback) = 0;

    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() = 0;
    /// True when an ad began to show.
    virtual bool ShowRewardAd() = 0;
    virtual Routine ShowRewardAdCo(Answer callback) = 0;

    virtual void LoadNativeAd() = 0;
    virtual bool IsNativeAdLoaded() = 0;

    virtual void CleanUp() = 0;

protected:
    Handle<Behaviour> host_;
};

} // namespace vialmix::ConfigUtility
