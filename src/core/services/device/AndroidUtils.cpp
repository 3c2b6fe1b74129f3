/*
 * Passes mail, sharing and language requests on to the device layer, and builds the store address
 * from two settings. Sharing also touches the ads' timer and tells the player the outcome.
 */
#include "core/services/device/AndroidUtils.h"

#include "core/localisation/Phrase.h"
#include "core/services/ads/ADManager_W.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace vialmix {
namespace {

constexpr float kAdFreeSecondsAfterShare = 2;

} // namespace

void AndroidUtils::FeedBack(const std::string& email, const std::string& sub,
                            const std::string& content) {
    device().openMail(email, sub, content);
}

void AndroidUtils::NativeShare(const std::string& text) {
    // The timer is set before the outcome is known, so a failed share sets it too. Without an ad
    // manager the share still goes ahead.
    if (ADManager_W* ads = ADManager_W::Instance()) {
        ads->adTimer = kAdFreeSecondsAfterShare;
    }
    const Phrase outcome =
        device().share(text) ? formText("share_copied") : formText("share_failed");
    platform().notify({Notice::Kind::Message, outcome.text()});
}

// The two settings are joined with nothing between them, so the prefix must end exactly where the
// id begins.
std::string AndroidUtils::storePage() {
    return settings().text("store_prefix") + settings().text("app_id");
}

MySystemLanguage AndroidUtils::SystemLanguange() {
    return systemLanguageOf(device().language(), device().country());
}

} // namespace vialmix
