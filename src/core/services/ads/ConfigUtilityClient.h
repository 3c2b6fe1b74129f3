#pragma once

#include <string>

#include "core/services/ads/IConfigUtilityClient.h"

namespace vialmix::ConfigUtility {

/// Starts the ad library and passes the facades' requests on to it.
class ConfigUtilityClient : public IConfigUtilityClient {
public:
    /// Which ad objects the start-up creates.
    static constexpr bool USEBANNER = true;
    static constexpr bool USEINTER = true;
    static constexpr bool USENATIVE = false;

    /// The library outlives the client.
    explicit ConfigUtilityClient(AdLibrary& library) : admanager(library) {}

    /// The built-in ad configuration as JSON, with the unit ids of the settings.
    static std::string getLocalConfig();

    void initialize(Handle<Behaviour> gameobject, std::function<void()> callback) override;
    void UpdateOrientation(int targetOri) override;
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    void SetPreferedBannerSize(BannerSize size) override;
    void ForceUpdateBannerPosition(BannerPosition pos) override;
    int getCurrentSuggestBannerAdHeight() override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placeid) override;
    Routine IsInterstitialLoadedCo(int placeid, Answer callback) override;
    bool ShowInterstitial(int placeid) override;
    Routine ShowInterstitialCo(int placeid, Answer callback) override;
    void LoadRewardVideo() override;
    bool IsRewardLoaded() override;
    bool ShowRewardAd() override;
    Routine ShowRewardAdCo(Answer callback) override;
    void LoadNativeAd() override;
    bool IsNativeAdLoaded() override;
    void CleanUp() override;

private:
    void createListeners();
    Routine waitForStartUp(double configTimeout);
    void initialAdManager();
    void createAdObjects();

    /// Logs when there is none.
    bool hasInterstitial() const;
    /// `call` is dropped if the client has gone by then.
    void onUiThread(std::function<void()> call);
    /// Answers false at once unless `canAsk`.
    Routine askOnUiThread(bool canAsk, std::function<bool()> question, Answer callback);

    AdLibrary& admanager;
    bool isInitialed = false;
    /// The start-up of the library has begun.
    bool adCreating = false;
    /// The start-up is done, or was given up.
    bool adCreatingFinished = false;
    std::function<void()> initializeCallback;
    std::shared_ptr<AdView> adview;
    std::shared_ptr<AdUnit> interad;
    std::shared_ptr<AdUnit> nativead;
    BannerSize preferedBannerSize = BannerSize::Banner_Adaptive;
    ConfigCenterUpdateListener updateListener_;
};

} // namespace vialmix::ConfigUtility
