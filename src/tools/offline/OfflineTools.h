#pragma once

#include <string>

#include "rules/LevelStore.h"

namespace vialmix {

/// Tools that prepare resource files. Each returns one line about what it wrote. A missing or
/// malformed input throws std::runtime_error with the file's name; what was written before stays.
class OfflineTools {
public:
    /// Empty folders stand for Debug/Input and Debug/Output beside the resource folder.
    OfflineTools(LevelStore store, const std::string& input, const std::string& output);

    /// Writes the English pairs whose key the Arabic file lacks.
    std::string FindLangJsonNewKey() const;
    /// Writes every language with the new keys of its file in the input folder appended.
    std::string CombineLangJson() const;
    /// Writes the pipe game's own levels, enciphered, with colours numbered by first appearance.
    std::string DecryptAllLevels() const;

private:
    void createFolders() const;

    LevelStore store_;
    std::string input_;
    std::string output_;
};

/// Replaces a file atomically, or throws std::runtime_error with its name.
void writeToolOutput(const std::string& path, std::string_view content);

} // namespace vialmix
