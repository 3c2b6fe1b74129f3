/*
 * Builds a resource folder that links to the shipped entries, except that the level's folder is a
 * real directory. The level is written there, so the shipped files stay untouched.
 */
#include "support/CustomLevel.h"

#include <filesystem>

#include "support/LevelStores.h"

namespace vialmix {

CustomLevel::CustomLevel(const Board& board, const LevelFile& file, int bonusTime) {
    namespace fs = std::filesystem;
    const fs::path root = folder_ / "Resources";
    const fs::path replaced = fs::path(file.path()).parent_path();
    fs::create_directories(root / replaced);
    for (const fs::directory_entry& shipped : fs::directory_iterator(Resources().folder())) {
        // A directory of this name was created above, so linking it too would throw.
        if (shipped.path().filename() != replaced) {
            fs::create_symlink(shipped.path(), root / shipped.path().filename());
        }
    }
    LevelData level;
    level.ids = board.cells();
    level.bonusTime = bonusTime;
    levelStoreIn(root).write(file, level);
}

PlatformOptions CustomLevel::options(std::vector<std::string> settings) const {
    PlatformOptions wanted;
    wanted.resourcesDir = folder_ / "Resources";
    wanted.overrides = std::move(settings);
    return wanted;
}

} // namespace vialmix
