#include "core/services/promotion/AndroidUtil.h"

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace vialmix {

bool AndroidUtil::IsPackageInstalled(const std::string& package) {
    return device().isInstalled(package);
}

void AndroidUtil::JumpToGoolge(const std::string& packName) {
    // The name comes from a server: encoded, it stays the value of "id" whatever it holds.
    device().openUrl(settings().text("store_prefix") + urlEncode(packName));
}

} // namespace vialmix
