#include "platform/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>

#include "platform/FileDescriptor.h"

namespace vialmix {

namespace fs = std::filesystem;

namespace {

constexpr size_t kReadChunk = 16 * 1024;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Writes a new file: whatever is at the path goes first, and a link put there before the open
/// is refused, not followed, so that the content and its mode never reach a file elsewhere.
std::error_code writeAndSync(const std::string& path, std::string_view content, FileAccess access) {
    const mode_t mode = access == FileAccess::OwnerOnly ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return lastError();
    }
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    if (!file) {
        return lastError();
    }
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return ::fsync(file.get()) == 0 ? std::error_code() : lastError();
}

FileRead failed(FileRead::Outcome outcome, std::error_code error = {}) {
    return {.outcome = outcome, .content = {}, .error = error};
}

/// Why the file could not be opened.
FileRead openFailure(const std::string& path, std::error_code error) {
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return failed(FileRead::Outcome::Missing);
    }
    // A socket cannot be opened at all, nor a folder that the mode closes: neither is a file.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return failed(FileRead::Outcome::NotAFile);
    }
    return failed(FileRead::Outcome::Unreadable, error);
}

/// What is done with a file that holds more than was asked for.
enum class Beyond { Refused, Ignored };

FileRead readBytes(const std::string& path, size_t count, Beyond beyond) {
    // Without O_NONBLOCK, the open of a named pipe would wait for a writer for ever.
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file) {
        return openFailure(path, lastError());
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return failed(FileRead::Outcome::Unreadable, lastError());
    }
    if (!S_ISREG(status.st_mode)) {
        return failed(FileRead::Outcome::NotAFile);
    }
    // The size is known before a byte is read, so that a huge file costs no memory. The byte
    // after the last wanted tells a file that grew since, or whose size was not told.
    const auto size = static_cast<size_t>(status.st_size);
    const bool refused = beyond == Beyond::Refused;
    if (refused && size > count) {
        return failed(FileRead::Outcome::TooLarge);
    }
    const size_t wanted = refused && count < std::numeric_limits<size_t>::max() ? count + 1 : count;
    FileRead read;
    read.content.reserve(std::min(size, count));
    std::array<char, kReadChunk> chunk;
    while (read.content.size() < wanted) {
        const size_t asked = std::min(chunk.size(), wanted - read.content.size());
        const ssize_t got = ::read(file.get(), chunk.data(), asked);
        if (got == 0) {
            break;
        }
        if (got > 0) {
            read.content.append(chunk.data(), static_cast<size_t>(got));
        } else if (errno != EINTR) {
            return failed(FileRead::Outcome::Unreadable, lastError());
        }
    }
    if (read.content.size() > count) {
        return failed(FileRead::Outcome::TooLarge);
    }
    return read;
}

} // namespace

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool isRegularFileItself(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

std::error_code checkWritable(const std::string& path) {
    return access(path.c_str(), W_OK) == 0 ? std::error_code() : lastError();
}

FileRead readWholeFile(const std::string& path, size_t largest) {
    return readBytes(path, largest, Beyond::Refused);
}

FileRead readFileStart(const std::string& path, size_t count) {
    return readBytes(path, count, Beyond::Ignored);
}

std::optional<std::string> readFile(const std::string& path, size_t largest) {
    FileRead read = readWholeFile(path, largest);
    return read ? std::optional(std::move(read.content)) : std::nullopt;
}

std::string draftPath(const std::string& path) {
    return path + ".~draft";
}

std::error_code replaceFile(const std::string& path, std::string_view content, FileAccess access) {
    std::error_code error;
    const fs::path folder = fs::absolute(path, error).parent_path();
    const std::string draft = draftPath(path);
    fs::create_directories(folder, error);
    if (!error) {
        error = writeAndSync(draft, content, access);
    }
    if (!error) {
        error = moveFile(draft, path);
    }
    if (error) {
        ::unlink(draft.c_str());
    }
    return error;
}

std::error_code moveFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        return error;
    }
    // Syncing the folder keeps renames in their order through a power cut.
    const fs::path folder = fs::absolute(to, error).parent_path();
    if (const FileDescriptor directory(folder, O_RDONLY | O_DIRECTORY); directory) {
        ::fsync(directory.get());
    }
    return {};
}

bool moveAside(const std::string& path) {
    for (int number = 1;; ++number) {
        const std::string aside = path + ".damaged-" + std::to_string(number);
        if (!fileExists(aside)) {
            return ::rename(path.c_str(), aside.c_str()) == 0;
        }
    }
}

} // namespace vialmix
