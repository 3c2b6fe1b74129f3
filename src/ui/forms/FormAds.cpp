/*
 * Puts off the ad request by a short delay and checks only then whether an ad is loaded.
 */
#include "ui/forms/FormAds.h"

#include "core/localisation/Phrase.h"
#include "core/services/ads/ADManager_W.h"
#include "ui/forms/PopMsgHandler.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

void requestFormAd(const Callback<>& reward) {
    UIManager* forms = UIManager::Instance();
    // The lambda runs after this function has returned, so it holds its own copy of reward.
    const auto showAd = [forms, reward] {
        if (ADManager_W& ads = *ADManager_W::Instance(); ads.IsRewardLoaded()) {
            ads.ShowRewardAd(reward);
        } else {
            forms->PopMsgHandler->ShowMsgText(formText("hint_noad").text());
        }
    };
    forms->DelayToDo(UIManager::kLeaveDelay, {forms, showAd});
}

} // namespace vialmix
