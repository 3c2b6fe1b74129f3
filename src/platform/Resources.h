#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vialmix {

/// The folder that holds Art, Sounds, Resources and settings.json: share/vialmix beside the
/// executable or one folder up. It needs no Platform. Throws std::runtime_error when it is missing.
const std::string& assetFolder();

/// Text resources, named without their extension: "LevelData/Level_3".
class Resources {
public:
    /// An empty folder stands for the shipped resources.
    explicit Resources(std::string folder = {});

    /// The content of <name>.txt or else <name>.json; none when there is neither.
    std::optional<std::string> text(std::string_view name) const;

    /// The file that holds the resource; for one that does not exist yet, <name>.txt.
    std::string path(std::string_view name) const;

    /// The names of the text resources directly inside a folder, sorted.
    std::vector<std::string> list(std::string_view subfolder) const;

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

Resources& resources();

} // namespace vialmix
