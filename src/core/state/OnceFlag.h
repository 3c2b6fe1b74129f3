#pragma once

#include <string_view>

#include "platform/Preferences.h"

namespace vialmix {

/// True the first time that it is asked about that key of the plain store, on this install.
inline bool takeOnceFlag(std::string_view key) {
    if (plainStore().getInt(key) != 0) {
        return false;
    }
    plainStore().setInt(key, 1);
    return true;
}

} // namespace vialmix
