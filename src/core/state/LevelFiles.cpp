/*
 * Turns a `LevelError` thrown by the store into something that callers can test: a message in
 * `LevelResult`, a notice to the player, or an empty list.
 */
#include "core/state/LevelFiles.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Resources.h"
#include "rules/LevelError.h"
#include "rules/LevelStore.h"
#include "rules/SafetyUtils.h"

namespace vialmix {
namespace {

LevelStore gameStore() {
    return {resources(), SafetyUtils::SecretKey()};
}

} // namespace

LevelResult readLevelFile(const LevelFile& file) {
    try {
        return {.level = gameStore().read(file)};
    } catch (const LevelError& error) {
        logError(error.what());
        return {.error = error.what()};
    }
}

std::optional<LevelData> readLevelOrTell(const LevelFile& file) {
    LevelResult result = readLevelFile(file);
    if (!result.level) {
        // `result.error` is set here, since a result without a level comes from the catch branch.
        platform().notify({Notice::Kind::LevelUnreadable, file.path(), result.error});
    }
    // A member of a local is not moved implicitly; a plain return would copy the level.
    return std::move(result.level);
}

std::vector<int> readNumberList(std::string_view path) {
    try {
        return gameStore().readList(path);
    } catch (const LevelError& error) {
        reportFault(error.what());
        return {};
    }
}

} // namespace vialmix
