#pragma once

#include <string>
#include <vector>

#include "rules/LevelFolder.h"
#include "support/Player.h"

namespace vialmix {

/// A level far from every tutorial, prompt and recolouring.
inline constexpr int kQuietLevel = 52;

/// The shipped resources, with one level file of the test's own in place of that level's folder.
class CustomLevel {
public:
    /// `bonusTime` is in seconds, for a file of the bonus levels.
    explicit CustomLevel(const Board& board, const LevelFile& file = {kNormalLevels, kQuietLevel},
                         int bonusTime = 0);

    /// For a `Player`; each setting is "KEY=VALUE".
    PlatformOptions options(std::vector<std::string> settings) const;

private:
    TempFolder folder_;
};

} // namespace vialmix
