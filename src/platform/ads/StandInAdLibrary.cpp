/*
 * Answers the game's ad calls without a network: a placement is filled when the local
 * configuration lists a network for it and the setting `ads` is not "none". Reports go through the
 * platform's queue, so the call that caused them has returned before a listener hears of it. A
 * load makes the rewarded ad Ready, showReward makes it Showing, and closeRewardAd takes it
 * through Closing back to Ready. The configuration has to be initialised before ads are requested,
 * since a placement's answer is fixed when its object is made.
 */
#include "platform/ads/StandInAdLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/PerLaunch.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace vialmix {
namespace {

constexpr std::string_view kRewardedPlacement = "_rewarded";

/// Queued, so that no report runs game code in the middle of the call that caused it.
void report(const AdListenerRef& listener, void (AdListener::*what)()) {
    // The weak reference is locked only when the queued step runs, so a listener destroyed in
    // between is skipped; `alive` then keeps it for the length of the call.
    platform().post([listener, what] {
        if (const auto alive = listener.lock()) {
            (alive.get()->*what)();
        }
    });
}

void reportLoad(const AdListenerRef& listener, bool loaded) {
    report(listener, loaded ? &AdListener::onSuccess : &AdListener::onFailure);
}

/// A placement that loads when it has a network and takes no room on the screen.
class UnseenAd : public AdView {
public:
    explicit UnseenAd(bool filled) : filled_(filled) {}

    void load(AdListenerRef listener) override {
        // Set at once, so isLoaded already answers true before the success report arrives.
        loaded_ = filled_;
        reportLoad(listener, loaded_);
    }
    bool isLoaded() const override { return loaded_; }
    void setPosition(int) override {}
    void setVisibility(bool) override {}
    int getSuggestHeight() const override { return 0; }
    void destroy() override { loaded_ = false; }

private:
    bool filled_;
    bool loaded_ = false;
};

} // namespace

void LocalConfigCenter::initialize(std::string_view, const std::string& localConfig) {
    // Cleared before the parsing, which throws on malformed text: after such a failure no
    // placement is served.
    placements_.clear();
    const auto config = nlohmann::json::parse(localConfig);
    for (const auto& [placement, networks] : config.at("ad").items()) {
        // With {"ad": {"a": {"ad": []}, "b": {"ad": ["x"]}}} only "b" is served.
        if (!networks.at("ad").empty()) {
            placements_.insert(placement);
        }
    }
}

void LocalConfigCenter::setOnConfigCenterUpdateListener(std::function<void()> onUpdated) {
    onUpdated_ = std::move(onUpdated);
}

bool LocalConfigCenter::checkConfigUD() {
    if (!onUpdated_) {
        return false;
    }
    // Nothing is looked up: true means only that the listener's call has been queued.
    platform().post(onUpdated_);
    return true;
}

void StandInAdLibrary::runOnUiThread(std::function<void()> call) {
    platform().post(std::move(call));
}

void StandInAdLibrary::setAnalyticsReporter(std::function<void(std::string_view)> reporter) {
    reporter_ = std::move(reporter);
}

std::shared_ptr<AdUnit> StandInAdLibrary::getInterstitialAd(std::string_view placement) {
    return std::make_shared<UnseenAd>(fills(placement));
}

std::shared_ptr<AdUnit> StandInAdLibrary::getUniNativeAd(std::string_view placement) {
    return std::make_shared<UnseenAd>(fills(placement));
}

std::shared_ptr<AdView> StandInAdLibrary::makeAdView(std::string_view placement, int) {
    return std::make_shared<UnseenAd>(fills(placement));
}

void StandInAdLibrary::loadRewardAd(AdListenerRef listener) {
    rewardListener_ = std::move(listener);
    const bool filled = fills(kRewardedPlacement);
    // A load while the ad is Showing or Closing leaves the state alone, so an ad on the screen
    // does not become ready a second time. Success is reported all the same.
    if (filled && rewarded_ == Rewarded::Unloaded) {
        rewarded_ = Rewarded::Ready;
    }
    reportLoad(rewardListener_, filled);
}

bool StandInAdLibrary::isRewardAdLoaded() const {
    return running_ && presenter_ && rewarded_ == Rewarded::Ready;
}

bool StandInAdLibrary::showReward() {
    if (!isRewardAdLoaded()) {
        return false;
    }
    // Set before the presenter runs, because closeRewardAd ignores calls in any other state and a
    // second showReward must be refused from here on.
    rewarded_ = Rewarded::Showing;
    presenter_();
    count("rewarded_show");
    report(rewardListener_, &AdListener::onShow);
    return true;
}

void StandInAdLibrary::closeRewardAd(bool rewardEarned) {
    if (rewarded_ != Rewarded::Showing) {
        return;
    }
    // Leaving Showing at once turns a second close into a no-op, so one showing cannot report its
    // reward twice.
    rewarded_ = Rewarded::Closing;
    if (rewardEarned) {
        count("rewarded_finish");
        report(rewardListener_, &AdListener::onFinishWithReward);
    }
    report(rewardListener_, &AdListener::onDismiss);
    // Posted after the reports, so that the ad is not ready again before they are out. It needs no
    // new load then.
    platform().post([this] { rewarded_ = Rewarded::Ready; });
}

bool StandInAdLibrary::fills(std::string_view placement) const {
    return settings().text("ads") != "none" && center_.serves(placement);
}

void StandInAdLibrary::count(std::string_view event) const {
    if (reporter_) {
        reporter_(event);
    }
}

StandInAdLibrary& adLibrary() {
    static PerLaunch<StandInAdLibrary> library;
    return *library;
}

} // namespace vialmix
