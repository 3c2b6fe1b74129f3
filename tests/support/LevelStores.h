#pragma once

#include "platform/Settings.h"
#include "rules/LevelStore.h"

namespace vialmix {

/// The levels in `folder`, under the shipped password. Without a folder: the shipped levels.
inline LevelStore levelStoreIn(const std::string& folder = {}) {
    return {Resources(folder),
            Settings(assetFolder() + "/settings.json", {}).text("level_password")};
}

} // namespace vialmix
