#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

// For a folder that the game clears out by itself. Where it is a link, a walk or a removal through
// it would reach files elsewhere, such as the saves.

namespace vialmix {

/// Whether the path is a folder itself, and not a link to one.
bool isRealFolder(const std::string& path);

/// The names of the regular files of a real folder, links and folders left out; none when the
/// folder is a link, missing or cannot be read.
std::optional<std::vector<std::string>> regularFilesIn(const std::string& folder);

/// Removes `name` from a real folder when it is a regular file there. The result is true on
/// failure, and says "not permitted" for a link or a folder.
[[nodiscard]] std::error_code removeRegularFile(const std::string& folder, const std::string& name);

} // namespace vialmix
