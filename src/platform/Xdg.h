#pragma once

#include <string>
#include <vector>

namespace vialmix {

/// The value of an environment variable; `fallback` when it is unset or empty.
std::string environmentOr(const char* name, const std::string& fallback);

/// $XDG_DATA_HOME, or its default in the home folder.
std::string userDataFolder();

/// The user's data folder, then those of $XDG_DATA_DIRS.
std::vector<std::string> allDataFolders();

} // namespace vialmix
