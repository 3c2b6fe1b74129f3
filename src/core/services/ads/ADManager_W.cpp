/*
 * Passes the water scene's ad requests to the client that ADManager owns and runs the caller's
 * callback once the ad has paid out. ShowRewardAd hooks onReward to the client's reward event,
 * onReward picks out this facade's own ads, and deliverReward finishes the job at the end of the
 * frame.
 */
#include "core/services/ads/ADManager_W.h"

#include "core/services/ads/ADManager.h"
#include "core/services/ads/IConfigUtilityClient.h"

namespace vialmix {

ConfigUtility::IConfigUtilityClient* ADManager_W::configclient() {
    return ADManager::Instance ? ADManager::Instance->configclient.get() : nullptr;
}

bool ADManager_W::IsRewardLoaded() const {
    return configclient() && configclient()->IsRewardLoaded();
}

bool ADManager_W::IsInterLoaded() const {
    return configclient() && configclient()->IsInterstitialLoaded(0);
}

void ADManager_W::ShowRewardAd(Callback<> callback) {
    if (configclient() && ADManager::Instance->showRewardAdFor(*this)) {
        Signal<>& rewarded = configclient()->rewardListener->OnFinishWithReward;
        // The connection outlasts each ad, so without this a second ad would add a second one.
        rewarded.disconnect(this);
        rewarded.connect(this, &ADManager_W::onReward);
    }
    RewardAdCallBack = std::move(callback);
}

void ADManager_W::onReward() {
    // The reward event is shared by all rewarded ads, so those shown for another requester are
    // passed over here.
    if (ADManager::Instance->isAdOf(*this)) {
        startRoutine(deliverReward());
    }
}

Routine ADManager_W::deliverReward() {
    co_await endOfFrame();
    // The member is emptied before the call, so a callback that asks for another ad can store a
    // new one without losing it.
    std::exchange(RewardAdCallBack, {})();
    adTimer = adFreeTime;
}

void ADManager_W::onUpdate(float dt) {
    if (adTimer > 0) {
        adTimer -= dt;
    }
}

} // namespace vialmix
