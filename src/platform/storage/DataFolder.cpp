#include "platform/storage/DataFolder.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/file.h>

#include "platform/storage/StoreDatabase.h"

namespace vialmix {

namespace {

[[noreturn]] void refuse(const std::string& path, std::error_code error) {
    throw std::system_error(error, "cannot use the data folder " + path);
}

std::string makeFolder(const std::string& path) {
    std::error_code error;
    std::string absolute = std::filesystem::absolute(path, error);
    // Refused before anything is kept, or the save files would be kept without the stores. The
    // library measures the path with its links followed and its ".." gone; the part that does
    // not exist yet holds no link.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    // A resolved "folder/.." keeps a separator at its end, which the library drops.
    if (!resolved.has_filename()) {
        resolved = resolved.parent_path();
    }
    const size_t length = error ? absolute.size() : resolved.native().size();
    if (length > StoreDatabase::longestFolderPath()) {
        throw std::runtime_error(fmt::format(
            "the path of the data folder is too long: {} characters, where at most {} can hold a "
            "saved game",
            length, StoreDatabase::longestFolderPath()));
    }
    std::filesystem::create_directories(absolute, error);
    if (error) {
        refuse(path, error);
    }
    return absolute;
}

} // namespace

DataFolder::DataFolder(const std::string& path)
    : path_(makeFolder(path)), lock_(path_, O_RDONLY | O_DIRECTORY) {
    if (!lock_) {
        refuse(path, {errno, std::generic_category()});
    }
    if (flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another game is already using the data folder " + path);
    }
}

} // namespace vialmix
