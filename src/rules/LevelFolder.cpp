/*
 * Maps a player's level to a file, and a file's content to a level and back. `encode` picks the
 * plain text by what the level holds and then enciphers it if the folder says so; `decode` undoes
 * these steps in reverse.
 */
#include "rules/LevelFolder.h"

#include <algorithm>

#include "rules/LevelError.h"
#include "rules/LevelText.h"
#include "rules/SafetyUtils.h"

namespace vialmix {
namespace {

// Also the first folded number: 3001 gives 1 + 500 = 501, 3499 gives 999 and 3500 gives 500.
constexpr int kFoldedRange = 500;

std::string plainText(const LevelData& level, bool timed) {
    if (timed) {
        // The time goes last because `parseBonusText` takes the last item off again. A timed text
        // carries no solution.
        std::vector<int> items = level.ids;
        items.push_back(level.bonusTime);
        return oneListText(items);
    }
    return level.hasSolution() ? levelJsonText(level) : oneListText(level.ids);
}

} // namespace

LevelData LevelFolder::decode(std::string_view content, std::string_view password) const {
    const std::string text =
        enciphered ? SafetyUtils::Decrypt(content, password) : std::string(content);
    return timed ? parseBonusText(text) : parseLevelText(text);
}

std::string LevelFolder::encode(const LevelData& level, std::string_view password) const {
    const std::string text = plainText(level, timed);
    const std::string content = enciphered ? SafetyUtils::Encrypt(text, password) : text;
    // Plain text has at least its brackets, so empty content means that `Encrypt` failed.
    if (content.empty()) {
        throw LevelError("the level password cannot be used to encipher");
    }
    return content + '\n';
}

LevelFile pipeLevelFile(int level) {
    const int number =
        level > kNormalLevels.lastLevel ? level % kFoldedRange + kFoldedRange : std::max(level, 1);
    return {number <= kFirstPipeLevels.lastLevel ? kFirstPipeLevels : kNormalLevels, number};
}

LevelFile bonusLevelFile(int level) {
    // Counting from 0 around the remainder keeps 100 as 100 and turns 101 into 1; levels below 1
    // count as 1.
    return {kBonusLevels, (std::max(level, 1) - 1) % kBonusLevels.lastLevel + 1};
}

bool hasQuestionMarkVariant(int level) {
    return level % 10 == 5 && level <= kQuestionMarkLevels.lastLevel;
}

} // namespace vialmix
