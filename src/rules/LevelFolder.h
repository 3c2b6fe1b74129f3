#pragma once

#include <string>
#include <string_view>

#include "rules/LevelData.h"

namespace vialmix {

/// A folder of numbered level files, and how its texts are stored.
struct LevelFolder {
    /// The resource path up to the level's number.
    std::string_view prefix;
    /// The shipped files are numbered up to this.
    int lastLevel = 0;
    bool enciphered = true;
    /// The text's last item is a time limit.
    bool timed = false;
    /// Cells to a container.
    int capacity = kTubeCapacity;

    /// The resource path, without ".txt".
    std::string path(int number) const { return std::string(prefix) + std::to_string(number); }

    /// Deciphers and parses a file's content, without validating it. Throws LevelError.
    LevelData decode(std::string_view content, std::string_view password) const;
    /// A file's content, line end included. A level without a solution becomes a one-list text.
    /// Throws LevelError for an unusable password.
    std::string encode(const LevelData& level, std::string_view password) const;

    bool operator==(const LevelFolder&) const = default;
};

/// The pipe game's own first levels.
inline constexpr LevelFolder kFirstPipeLevels{"Levels/Level_", 4};
inline constexpr LevelFolder kNormalLevels{"LevelData/Level_", 3000};
/// Levels 5, 15 ... 195 under the second question-mark test.
inline constexpr LevelFolder kQuestionMarkLevels{"LevelData_whct2/Level_", 195};
inline constexpr LevelFolder kBonusLevels{
    .prefix = "LevelData_Bonus/Level_", .lastLevel = 100, .timed = true};
inline constexpr LevelFolder kThreeBallLevels{
    .prefix = "LevelData_three/Level_", .lastLevel = 5, .capacity = 3};
inline constexpr LevelFolder kFiveBallLevels{
    .prefix = "LevelData_five/Level_", .lastLevel = 5, .capacity = 5};
/// Numbered by the day of the year.
inline constexpr LevelFolder kDailyLevels{"C_Levels/C_Level_", 366};
inline constexpr LevelFolder kBattleLevels{
    .prefix = "BattleLv_New/C_Level_", .lastLevel = 366, .enciphered = false};
/// What the battle-level tool orders into `kBattleLevels`.
inline constexpr LevelFolder kBattleSources{
    .prefix = "BattleLv/C_Level_", .lastLevel = 366, .enciphered = false};

/// One level file.
struct LevelFile {
    LevelFolder folder;
    int number = 0;

    std::string path() const { return folder.path(number); }
};

/// The pipe game's file for a player's level. Levels above 3000 fold into 500 to 999.
LevelFile pipeLevelFile(int level);
/// The bonus levels repeat after the last one.
LevelFile bonusLevelFile(int level);
/// Whether `kQuestionMarkLevels` holds this level.
bool hasQuestionMarkVariant(int level);

} // namespace vialmix
