#pragma once

#include "core/state/MonoSingleton.h"

namespace vialmix {

namespace ConfigUtility {
class IConfigUtilityClient;
}

/// Where an interstitial is asked for.
enum class InterAdWhere { game_end, restart, daily_end, daily_back, daily_restart };

/// The ad facade of the water scene's forms, whose rewarded ads each carry their own callback. It
/// shares the client of `ADManager`; without one no ad is ever loaded.
class ADManager_W : public MonoSingleton<ADManager_W> {
public:
    /// The ad-free countdown, in seconds.
    float adTimer = 10;
    Callback<> RewardAdCallBack;
    /// What `adTimer` becomes after a rewarded ad.
    float adFreeTime = 30;

    bool IsRewardLoaded() const;
    /// `callback`, such as `{this, &ShopUIForm::addCoins}`, runs at the end of the frame in which
    /// the ad pays out, and never if it does not. It replaces the one that was pending.
    void ShowRewardAd(Callback<> callback);

    bool IsInterLoaded() const;
    /// No interstitial is ever shown.
    void ShowInterstitialAd(InterAdWhere) {}

private:
    void onUpdate(float dt) override;

    static ConfigUtility::IConfigUtilityClient* configclient();
    void onReward();
    Routine deliverReward();
};

} // namespace vialmix
