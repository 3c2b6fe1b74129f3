#include "platform/storage/DataFolder.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include <sys/file.h>

namespace vialmix {

namespace {

[[noreturn]] void refuse(const std::string& path, std::error_code error) {
    throw std::system_error(error, "cannot use the data folder " + path);
}

std::string makeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        refuse(path, error);
    }
    return std::filesystem::absolute(path);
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
