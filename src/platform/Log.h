#pragma once

#include <string_view>

namespace vialmix {

/// These three go to the log file only: the game writes many harmless lines at error level.
void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);

/// Something that is really wrong, such as a missing picture or a caught exception. It is logged,
/// shown on the terminal and counted.
void reportFault(std::string_view message);

/// Faults reported since this launch.
int faultCount();

} // namespace vialmix
