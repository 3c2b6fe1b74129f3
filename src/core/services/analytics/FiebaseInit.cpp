/*
 * Postpones the check from waking to a posted call, then publishes the event log through app if
 * the data folder is writable.
 */
#include "core/services/analytics/FiebaseInit.h"

#include "platform/EventLog.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vialmix {

void FiebaseInit::onWake() {
    platform().post(Callback<>(this, &FiebaseInit::checkDependencies));
}

void FiebaseInit::checkDependencies() {
    // A non-zero code means failure, and app then stays null, which its users must expect.
    if (const std::error_code status = checkWritable(platform().dataDir())) {
        logError("the analytics platform is unavailable: " + status.message());
        return;
    }
    app = &eventLog();
    logError("the analytics platform started successfully");
}

} // namespace vialmix
