/*
 * Finds the shipped assets near the running program and reads texts by name from a folder. Names
 * carry no extension: path() picks one and list() strips it.
 */
#include "platform/Resources.h"

#include <filesystem>
#include <set>
#include <stdexcept>

#include "platform/Files.h"

namespace vialmix {

namespace {

std::string findAssetFolder() {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // For /usr/bin/game this tries /usr/bin/share/vialmix, then /usr/share/vialmix.
    for (const auto& prefix : {programs, programs.parent_path()}) {
        const auto folder = prefix / "share/vialmix";
        if (fileExists(folder / "settings.json")) {
            return folder;
        }
    }
    throw std::runtime_error("cannot find share/vialmix near " + programs.string());
}

} // namespace

const std::string& assetFolder() {
    // Searched once; after a throw, the next call searches again.
    static const std::string folder = findAssetFolder();
    return folder;
}

Resources::Resources(std::string folder)
    : folder_(folder.empty() ? assetFolder() + "/Resources" : std::move(folder)) {}

std::optional<std::string> Resources::text(std::string_view name) const {
    return readFile(path(name));
}

std::string Resources::path(std::string_view name) const {
    const std::string stem = folder_ + '/' + std::string(name);
    // The .txt file wins when both exist, and is also the answer when neither does.
    const bool isJson = !fileExists(stem + ".txt") && fileExists(stem + ".json");
    return stem + (isJson ? ".json" : ".txt");
}

std::vector<std::string> Resources::list(std::string_view subfolder) const {
    // Sorts the names and merges a .txt and a .json of the same stem.
    std::set<std::string> names;
    std::error_code missing;
    const auto place = std::filesystem::path(folder_) / subfolder;
    // With the error code, a missing folder gives an empty list instead of a throw.
    for (const auto& entry : std::filesystem::directory_iterator(place, missing)) {
        const auto extension = entry.path().extension();
        if (extension == ".txt" || extension == ".json") {
            names.insert(entry.path().stem());
        }
    }
    return {names.begin(), names.end()};
}

} // namespace vialmix
