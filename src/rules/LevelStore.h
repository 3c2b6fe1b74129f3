#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Resources.h"
#include "rules/LevelFolder.h"

namespace vialmix {

/// The level files and number lists of one resource folder. A failure throws LevelError with one
/// line that names the file and the reason. Any thread may use it.
struct LevelStore {
    Resources resources;
    std::string password;

    /// Deciphered, parsed and validated.
    LevelData read(const LevelFile& file) const;
    std::vector<int> readList(std::string_view path) const;
    /// The file as it is stored.
    std::string content(std::string_view path) const;

    /// Both replace the file atomically.
    void write(const LevelFile& file, const LevelData& level) const;
    void writeList(std::string_view path, std::span<const int> numbers) const;
};

} // namespace vialmix
