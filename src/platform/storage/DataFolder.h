#pragma once

#include <string>

#include "platform/FileDescriptor.h"

namespace vialmix {

/// The player's data folder, made if need be and locked against a second game. The lock is on the
/// folder itself, so it works on a read-only disk and ends with the process, however that ends.
class DataFolder {
public:
    /// Throws std::runtime_error, worded for the user, when the folder cannot be had.
    explicit DataFolder(const std::string& path);

    /// Absolute.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    FileDescriptor lock_;
};

} // namespace vialmix
