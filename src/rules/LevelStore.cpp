/*
 * Moves levels and number lists between the resource folder and memory. Reading fetches the
 * content, decodes or parses it, and for levels validates the result before anyone sees it.
 * Parsers know only the reason for a failure, so `parseNamed` adds the path to it.
 */
#include "rules/LevelStore.h"

#include <fmt/core.h>

#include "platform/Files.h"
#include "rules/LevelError.h"
#include "rules/LevelText.h"

namespace vialmix {
namespace {

[[noreturn]] void fail(std::string_view path, std::string_view reason) {
    throw LevelError(fmt::format("{}.txt: {}", path, reason));
}

// Rethrows a parser's LevelError with the path in front, as in "LevelData/Level_7.txt: bad
// Base64". Callers fetch the content while building the arguments, outside this `try`, so an error
// from `content` does not get its path twice.
template <class Parse>
auto parseNamed(std::string_view path, const std::string& content, Parse parse) {
    try {
        return parse(content);
    } catch (const LevelError& error) {
        fail(path, error.what());
    }
}

void Createfile(const Resources& resources, std::string_view path, std::string_view content) {
    if (const std::error_code error = replaceFile(resources.path(path), content)) {
        fail(path, "cannot be written: " + error.message());
    }
}

} // namespace

LevelData LevelStore::read(const LevelFile& file) const {
    return parseNamed(file.path(), content(file.path()), [&](std::string_view text) {
        LevelData level = file.folder.decode(text, password);
        // Uses the folder's own capacity, since three-ball and five-ball levels divide their cells
        // differently.
        validateLevel(level, file.folder.capacity);
        return level;
    });
}

std::vector<int> LevelStore::readList(std::string_view path) const {
    return parseNamed(path, content(path), parseNumberList);
}

std::string LevelStore::content(std::string_view path) const {
    std::optional<std::string> text = resources.text(path);
    if (!text) {
        fail(path, "the file is missing or unreadable");
    }
    return std::move(*text);
}

void LevelStore::write(const LevelFile& file, const LevelData& level) const {
    Createfile(resources, file.path(), file.folder.encode(level, password));
}

void LevelStore::writeList(std::string_view path, std::span<const int> numbers) const {
    Createfile(resources, path, numberListText(numbers) + '\n');
}

} // namespace vialmix
