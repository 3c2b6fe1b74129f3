#pragma once

#include <string_view>

#include "engine/scene/Signal.h"
#include "platform/ads/AdLibrary.h"

namespace vialmix::ConfigUtility {

/// Turns the library's reports on one kind of ad into events.
class AdListenerProxy : public AdListener {
public:
    Signal<> OnSuccess;
    Signal<> OnFailure;
    Signal<> OnShow;
    Signal<> OnClick;
    Signal<> OnDismiss;

    void onSuccess() override;
    void onFailure() override;
    void onShow() override { OnShow.emit(); }
    void onClick() override { OnClick.emit(); }
    void onDismiss() override { OnDismiss.emit(); }

protected:
    /// The log lines for a load that succeeded and one that failed; an empty one is not written.
    AdListenerProxy(std::string_view loadedLine, std::string_view failedLine)
        : loadedLine_(loadedLine), failedLine_(failedLine) {}

private:
    std::string_view loadedLine_;
    std::string_view failedLine_;
};

class InterstitialAdListener : public AdListenerProxy {
public:
    InterstitialAdListener() : AdListenerProxy("inter ad loaded", "inter ad failed to load") {}
};

class RewardVideoAdListener : public AdListenerProxy {
public:
    RewardVideoAdListener() : AdListenerProxy("reward ad loaded", "reward ad failed to load") {}

    Signal<> OnFinishWithReward;

    void onFinishWithReward() override { OnFinishWithReward.emit(); }
};

class BannerAdListener : public AdListenerProxy {
public:
    BannerAdListener() : AdListenerProxy("banner ad loaded", "") {}
};

class UniNativeAdListener : public AdListenerProxy {
public:
    UniNativeAdListener() : AdListenerProxy("", "") {}
};

} // namespace vialmix::ConfigUtility

namespace vialmix {

/// Turns the configuration centre's update report into an event.
class ConfigCenterUpdateListener {
public:
    Signal<> OnConfigCenterUpdated;

    void onConfigCenterUpdated() const;
};

} // namespace vialmix
