#include "core/services/promotion/AndroidUtil.h"

#include "core/services/promotion/PushConfig.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace vialmix {

bool AndroidUtil::IsPackageInstalled(const std::string& package) {
    return device().isInstalled(package);
}

void AndroidUtil::JumpToGoolge(const std::string& packName) {
    if (isPackageName(packName)) {
        device().openUrl(settings().text("store_prefix") + packName);
    }
}

} // namespace vialmix
