#include "platform/Files.h"

#include <array>
#include <cerrno>
#include <filesystem>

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

} // namespace

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::error_code checkWritable(const std::string& path) {
    return access(path.c_str(), W_OK) == 0 ? std::error_code() : lastError();
}

std::optional<std::string> readFile(const std::string& path) {
    // Without O_NONBLOCK, the open of a named pipe would wait for a writer for ever.
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, kReadChunk> chunk;
    while (const ssize_t count = ::read(file.get(), chunk.data(), chunk.size())) {
        if (count > 0) {
            content.append(chunk.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return content;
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
