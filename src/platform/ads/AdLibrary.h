#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vialmix {

/// How the library reports on one kind of ad. Every report arrives on the main thread, in a later
/// step than the call that caused it.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onSuccess() = 0;
    virtual void onFailure() = 0;
    virtual void onShow() = 0;
    virtual void onClick() = 0;
    virtual void onDismiss() = 0;
    /// Rewarded ads only, at most once for each ad.
    virtual void onFinishWithReward() {}
};

/// The library keeps no listener alive: reports to one that has gone are dropped.
using AdListenerRef = std::weak_ptr<AdListener>;

/// An interstitial or native placement.
class AdUnit {
public:
    virtual ~AdUnit() = default;
    virtual void load(AdListenerRef listener) = 0;
    virtual bool isLoaded() const = 0;
};

/// A banner placement.
class AdView : public AdUnit {
public:
    virtual void setPosition(int position) = 0;
    virtual void setVisibility(bool visible) = 0;
    /// In pixels.
    virtual int getSuggestHeight() const = 0;
    virtual void destroy() = 0;
};

/// Decides which networks serve which placement.
class ConfigCenter {
public:
    virtual ~ConfigCenter() = default;
    /// `localConfig` is the JSON text that holds until an update replaces it.
    virtual void initialize(std::string_view domain, const std::string& localConfig) = 0;
    virtual void setOnConfigCenterUpdateListener(std::function<void()> onUpdated) = 0;
    /// Looks for a newer configuration; true when an update is to be expected.
    virtual bool checkConfigUD() = 0;
};

/// What the game needs of an ad library. A port to a phone implements this over the real one.
class AdLibrary {
public:
    /// The steps of the app's life, in the order in which the library is told of them.
    enum class Stage { Create, Start, Resume, Pause, Stop, Destroy };

    virtual ~AdLibrary() = default;

    virtual ConfigCenter& getConfigCenter() = 0;
    /// Runs `call` later, on the thread that owns the library's views.
    virtual void runOnUiThread(std::function<void()> call) = 0;

    virtual void addTestDevices(std::string_view id) = 0;
    virtual void setAttributionReporting(bool on) = 0;
    /// `reporter` receives the name of each ad event that the library wants counted.
    virtual void setAnalyticsReporter(std::function<void(std::string_view)> reporter) = 0;
    virtual void setPreferedBannerSize(int size) = 0;
    virtual void onOritationChange(int orientation) = 0;
    virtual void onStage(Stage stage) = 0;

    virtual std::shared_ptr<AdUnit> getInterstitialAd(std::string_view placement) = 0;
    virtual std::shared_ptr<AdUnit> getUniNativeAd(std::string_view placement) = 0;
    virtual std::shared_ptr<AdView> makeAdView(std::string_view placement, int position) = 0;
    virtual bool showInterAd(std::string_view placement, int placeid) = 0;

    virtual void loadRewardAd(AdListenerRef listener) = 0;
    virtual bool isRewardAdLoaded() const = 0;
    /// True when an ad began to show.
    virtual bool showReward() = 0;
};

} // namespace vialmix
