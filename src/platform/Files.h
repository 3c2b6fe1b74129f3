#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vialmix {

bool fileExists(const std::string& path);

/// Why nothing can be written at the path; false when something can.
std::error_code checkWritable(const std::string& path);

/// The whole file; none when it is missing, cannot be read, or is no regular file.
std::optional<std::string> readFile(const std::string& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Replaces the file by write, sync and rename, making its folder if need be: after a crash or a
/// failure it holds the old content or the new, never a mix. The result is true on failure.
[[nodiscard]] std::error_code replaceFile(const std::string& path, std::string_view content,
                                          FileAccess access = FileAccess::Everyone);

/// Renames, and keeps the rename through a power cut. The result is true on failure.
[[nodiscard]] std::error_code moveFile(const std::string& from, const std::string& to);

/// Where `replaceFile` writes before the rename. Its "~" stands in no level, record or package
/// name, so that a draft never takes the place of another file of the folder.
std::string draftPath(const std::string& path);

/// Renames a damaged file to the first free "<path>.damaged-N". False when it is still in place.
bool moveAside(const std::string& path);

} // namespace vialmix
