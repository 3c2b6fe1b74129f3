/*
 * Finds the data folders from environment variables, where an empty variable counts as an unset
 * one.
 */
#include "platform/Xdg.h"

#include <cstdlib>

#include "platform/Strings.h"

namespace vialmix {

std::string environmentOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string userDataFolder() {
    // With neither variable set, this is "./.local/share", which depends on the working directory.
    return environmentOr("XDG_DATA_HOME", environmentOr("HOME", ".") + "/.local/share");
}

std::vector<std::string> allDataFolders() {
    auto folders = splitText(environmentOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ':');
    folders.insert(folders.begin(), userDataFolder());
    return folders;
}

} // namespace vialmix
