/*
 * Reads and writes the editor's levels through `store_`, together with the lists kept beside them.
 * `read` lets through only levels that the editor can draw and reports others as a `LevelError`
 * that names the file. `SaveLvData` writes the level first and then its flip and one lists, while
 * `SaveWhData` keeps the single list of question-mark levels.
 */
#include "tools/editor/EditorFiles.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "rules/LevelError.h"
#include "rules/LevelText.h"

namespace vialmix {
namespace {

constexpr std::string_view kQuestionMarkList = "WhData";
constexpr std::string_view localPath_Flip = "FlipData";
constexpr std::string_view localPath_One = "OneData";

void requireDrawable(const LevelData& level, int capacity) {
    if (std::ssize(level.ids) / capacity > kMaxTubes) {
        throw LevelError(fmt::format("more than {} bottles", kMaxTubes));
    }
    // 0 is an empty place and passes.
    if (std::ranges::any_of(level.ids, [](int cell) { return cell < 0 || cell > kMaxColours; })) {
        throw LevelError(fmt::format("a colour is outside 1 to {}", kMaxColours));
    }
}

} // namespace

// Empty places are skipped, so a board without balls passes. With a `ballCount` of 4, a colour
// that occurs eight times fails just like one that occurs three times.
bool CheckLv(std::span<const int> cells, int ballCount) {
    return std::ranges::all_of(cells, [&](int colour) {
        return colour == 0 || std::ranges::count(cells, colour) == ballCount;
    });
}

LevelData EditorFiles::read(const LevelFile& file) const {
    // A level without a file is not an error but comes back as a default `LevelData`.
    if (!fileExists(store_.resources.path(file.path()))) {
        return {};
    }
    const std::string content = store_.content(file.path());
    try {
        LevelData level = file.folder.decode(content, store_.password);
        requireDrawable(level, file.folder.capacity);
        return level;
    } catch (const LevelError& error) {
        throw LevelError(fmt::format("{}.txt: {}", file.path(), error.what()));
    }
}

void EditorFiles::SaveLvData(const EditedLevel& edited) const {
    if (edited.file.folder.timed) {
        std::vector<int> items = edited.level.ids;
        items.push_back(edited.level.bonusTime);
        logError(oneListText(items));
    }
    store_.write(edited.file, edited.level);
    for (const auto& [folder, numbers] :
         {std::pair{localPath_Flip, edited.flips}, {localPath_One, edited.ones}}) {
        // A list without a value is skipped, which leaves its file on the disk untouched.
        if (numbers) {
            store_.writeList(fmt::format("{}/Level_{}", folder, edited.file.number), *numbers);
        }
    }
}

void EditorFiles::SaveWhData(int level, bool isWh) const {
    // Read anew each time: a list that is damaged, or was changed elsewhere, is never written over.
    std::vector<int> whData;
    if (fileExists(store_.resources.path(kQuestionMarkList))) {
        whData = store_.readList(kQuestionMarkList);
    }
    // Removes every occurrence, so that the number stands in the list once at most after it is
    // added again.
    const bool wasWh = std::erase(whData, level) > 0;
    if (isWh == wasWh) {
        return;
    }
    if (isWh) {
        whData.push_back(level);
    }
    // Puts an added level first and turns the rest round: 3, 2, 1 with 4 added becomes 4, 1, 2, 3.
    std::ranges::reverse(whData);
    store_.writeList(kQuestionMarkList, whData);
}

} // namespace vialmix
