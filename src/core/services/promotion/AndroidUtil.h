#pragma once

#include <string>

namespace vialmix {

/// What cross-promotion asks of the device.
struct AndroidUtil {
    static bool IsPackageInstalled(const std::string& package);
    /// Opens the app's store page.
    static void JumpToGoolge(const std::string& packName);
};

} // namespace vialmix
