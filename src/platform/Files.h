#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vialmix {

bool fileExists(const std::string& path);

/// Whether a regular file stands at the path itself; a link, even to one, is none.
bool isRegularFileItself(const std::string& path);

/// Why nothing can be written at the path; false when something can.
std::error_code checkWritable(const std::string& path);

/// What reading a file found. Only a file that was read holds its bytes.
struct FileRead {
    enum class Outcome { Read, Missing, NotAFile, TooLarge, Unreadable };

    explicit operator bool() const { return outcome == Outcome::Read; }

    Outcome outcome = Outcome::Read;
    std::string content;
    /// Why an unreadable file could not be read.
    std::error_code error;
};

/// The whole file, when it is a regular file of at most `largest` bytes. A larger one is not read
/// at all. "Unreadable" is a file that is there but that the system refuses to hand over (its
/// mode, a read error, too many open files), and says nothing of what it holds.
FileRead readWholeFile(const std::string& path,
                       size_t largest = std::numeric_limits<size_t>::max());

/// Its first `count` bytes, or all of it when it is shorter.
FileRead readFileStart(const std::string& path, size_t count);

/// The whole file; none when it is missing, cannot be read, is no regular file or is larger than
/// `largest`.
std::optional<std::string> readFile(const std::string& path,
                                    size_t largest = std::numeric_limits<size_t>::max());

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
