#include "platform/RealFolder.h"

#include <cerrno>
#include <memory>

#include <dirent.h>

#include "platform/FileDescriptor.h"

namespace vialmix {
namespace {

struct CloseListing {
    void operator()(DIR* listing) const { ::closedir(listing); }
};
using Listing = std::unique_ptr<DIR, CloseListing>;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// The folder opened without following a link at its end, so that every step after it stays there.
FileDescriptor openReal(const std::string& folder) {
    return {folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW};
}

/// Of the entry itself, a link and not its target; none when it is missing.
std::optional<mode_t> typeIn(int folder, const char* name) {
    struct stat status {};
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0
               ? std::optional(status.st_mode & S_IFMT)
               : std::nullopt;
}

/// Of its own, since closing the listing closes it.
Listing listingOf(const FileDescriptor& folder) {
    const int copy = folder ? ::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0) : -1;
    Listing listing(copy >= 0 ? ::fdopendir(copy) : nullptr);
    if (!listing && copy >= 0) {
        ::close(copy);
    }
    return listing;
}

} // namespace

bool isRealFolder(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::vector<std::string>> regularFilesIn(const std::string& folder) {
    const FileDescriptor opened = openReal(folder);
    const Listing listing = listingOf(opened);
    if (!listing) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing.get())) {
        if (typeIn(opened.get(), entry->d_name) == S_IFREG) {
            names.emplace_back(entry->d_name);
        }
    }
    return names;
}

std::error_code removeRegularFile(const std::string& folder, const std::string& name) {
    const FileDescriptor opened = openReal(folder);
    const std::optional<mode_t> type = opened ? typeIn(opened.get(), name.c_str()) : std::nullopt;
    if (!type) {
        return lastError();
    }
    if (*type != S_IFREG) {
        return std::make_error_code(std::errc::operation_not_permitted);
    }
    // Had the entry become a link since, this removes the link and leaves its target.
    return ::unlinkat(opened.get(), name.c_str(), 0) == 0 ? std::error_code() : lastError();
}

} // namespace vialmix
