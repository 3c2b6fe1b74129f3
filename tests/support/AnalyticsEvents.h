#pragma once

#include <string>
#include <vector>

namespace vialmix {

/// All that the event log of the data folder holds, each event as "name key=value".
std::vector<std::string> analyticsEvents();

} // namespace vialmix
