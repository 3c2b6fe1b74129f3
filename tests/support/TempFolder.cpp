/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction; making and writing throw on failure, while a failed removal is ignored, as a
 * destructor must not throw.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/Files.h"

namespace vialmix {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "vialmix-test-XXXXXX") {
    // Replaces the six X's in place, so from here on `path_` holds the real name.
    if (!mkdtemp(path_.data())) {
        throw std::system_error(errno, std::generic_category(), path_);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& content) const {
    if (const auto error = replaceFile(*this / name, content)) {
        throw std::system_error(error, name);
    }
}

} // namespace vialmix
