#pragma once

#include <optional>

#include "rules/LevelStore.h"

namespace vialmix {

/// A level as the editor saves it.
struct EditedLevel {
    LevelFile file;
    LevelData level;
    /// One number for each bottle, in the two modes that edit them.
    std::optional<std::vector<int>> flips;
    std::optional<std::vector<int>> ones;
};

/// Whether every colour that occurs fills exactly one bottle of `ballCount` places.
bool CheckLv(std::span<const int> cells, int ballCount);

/// What the editor reads and writes in a resource folder. Failures throw LevelError.
class EditorFiles {
public:
    explicit EditorFiles(LevelStore store) : store_(std::move(store)) {}

    /// A level that does not exist has no cells. One that the game would refuse for the count of a
    /// colour is still read, so that it can be mended.
    LevelData read(const LevelFile& file) const;

    void SaveLvData(const EditedLevel& edited) const;
    /// Enters the level in the list of question-mark levels, or takes it out.
    void SaveWhData(int level, bool isWh) const;

private:
    LevelStore store_;
};

} // namespace vialmix
