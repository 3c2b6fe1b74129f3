#pragma once

#include <filesystem>
#include <string>

namespace vialmix {

/// One of the programs that were built beside the tests.
inline std::string programPath(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(name);
}

} // namespace vialmix
