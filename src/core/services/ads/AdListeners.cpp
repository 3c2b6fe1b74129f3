/*
 * Writes the log line of a report, if it has one, and then emits the matching event, so the line
 * precedes whatever the connected handlers log.
 */
#include "core/services/ads/AdListeners.h"

#include "platform/Log.h"

namespace vialmix {

void ConfigUtility::AdListenerProxy::onSuccess() {
    if (!loadedLine_.empty()) {
        logInfo(loadedLine_);
    }
    OnSuccess.emit();
}

void ConfigUtility::AdListenerProxy::onFailure() {
    if (!failedLine_.empty()) {
        logInfo(failedLine_);
    }
    OnFailure.emit();
}

void ConfigCenterUpdateListener::onConfigCenterUpdated() const {
    logInfo("config center update successful");
    OnConfigCenterUpdated.emit();
}

} // namespace vialmix
