#pragma once

#include <functional>
#include <string_view>

#include "platform/PerLaunch.h"

namespace vialmix {

/// When set, it is told each key that is looked up in either preference store. A test learns from
/// it which keys the game depends on.
inline PerLaunch<std::function<void(std::string_view key)>> keyObserver;

} // namespace vialmix
