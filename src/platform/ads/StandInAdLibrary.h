#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/ads/AdLibrary.h"

namespace vialmix {

/// A configuration centre without a server: the built-in configuration is its one update.
class LocalConfigCenter : public ConfigCenter {
public:
    void initialize(std::string_view domain, const std::string& localConfig) override;
    void setOnConfigCenterUpdateListener(std::function<void()> onUpdated) override;
    bool checkConfigUD() override;

    /// Whether the configuration names a network for the placement.
    bool serves(std::string_view placement) const { return placements_.contains(placement); }

private:
    std::set<std::string, std::less<>> placements_;
    std::function<void()> onUpdated_;
};

/// The desktop's ad library. It talks to no network: its rewarded ad is whatever screen the game
/// gives it, and its other placements load but never show. With the setting `ads=none` nothing
/// loads.
class StandInAdLibrary : public AdLibrary {
public:
    /// Puts the rewarded ad on the screen, and calls `closeRewardAd` when the player closes it.
    using Presenter = std::function<void()>;

    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    /// Reports the reward, if it was earned, and then the dismissal. Ignored unless an ad shows.
    void closeRewardAd(bool rewardEarned);

    ConfigCenter& getConfigCenter() override { return center_; }
    void runOnUiThread(std::function<void()> call) override;

    // Without networks, reports or a visible banner, these have nothing to act on.
    void addTestDevices(std::string_view) override {}
    void setAttributionReporting(bool) override {}
    void setPreferedBannerSize(int) override {}
    void onOritationChange(int) override {}

    void setAnalyticsReporter(std::function<void(std::string_view)> reporter) override;
    void onStage(Stage stage) override { running_ = stage == Stage::Resume; }

    std::shared_ptr<AdUnit> getInterstitialAd(std::string_view placement) override;
    std::shared_ptr<AdUnit> getUniNativeAd(std::string_view placement) override;
    std::shared_ptr<AdView> makeAdView(std::string_view placement, int position) override;
    bool showInterAd(std::string_view, int) override { return false; }

    void loadRewardAd(AdListenerRef listener) override;
    bool isRewardAdLoaded() const override;
    bool showReward() override;

private:
    /// A rewarded ad is `Closing` until its reports have been delivered.
    enum class Rewarded { Unloaded, Ready, Showing, Closing };

    bool fills(std::string_view placement) const;
    void count(std::string_view event) const;

    LocalConfigCenter center_;
    Presenter presenter_;
    std::function<void(std::string_view)> reporter_;
    AdListenerRef rewardListener_;
    Rewarded rewarded_ = Rewarded::Unloaded;
    bool running_ = false;
};

/// The library of this launch.
StandInAdLibrary& adLibrary();

} // namespace vialmix
