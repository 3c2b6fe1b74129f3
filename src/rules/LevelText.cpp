/*
 * Reads and writes the plain texts of levels and checks that a level fits a board. Both text forms
 * end in the same number-list functions, so the forms differ only in what surrounds the lists.
 * Parsing checks the form alone; `validateLevel` is a separate step that needs the container's
 * capacity, which the text does not give.
 */
#include "rules/LevelText.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/JsonText.h"
#include "platform/Strings.h"
#include "rules/LevelError.h"

namespace vialmix {
namespace {

constexpr auto kNone = std::string_view::npos;

std::vector<int> bracketedList(std::string_view piece) {
    // The first opening and the last closing bracket count, so anything around them is skipped:
    // "{1ids1:[1,2]}" gives "1,2".
    const auto open = piece.find('[');
    const auto close = piece.rfind(']');
    if (open == kNone || close == kNone || close < open) {
        throw LevelError("a bracketed list is missing");
    }
    return parseNumberList(piece.substr(open + 1, close - open - 1));
}

int jsonInteger(const nlohmann::json& value, std::string_view member) {
    // Compared as a double before narrowing, because a large value would otherwise wrap:
    // 4294967297 would become 1. The bound itself, 2147483647, is refused too.
    if (!value.is_number_integer() ||
        std::abs(value.get<double>()) >= std::numeric_limits<int>::max()) {
        throw LevelError(fmt::format("bad JSON: \"{}\" holds no usable integer", member));
    }
    return value.get<int>();
}

std::vector<int> jsonIntegers(const nlohmann::json& list, std::string_view member) {
    if (!list.is_array()) {
        throw LevelError(fmt::format("bad JSON: the list \"{}\" is missing", member));
    }
    std::vector<int> numbers;
    for (const nlohmann::json& item : list) {
        numbers.push_back(jsonInteger(item, member));
    }
    return numbers;
}

LevelData parseJson(std::string_view text) {
    using nlohmann::json;
    const json object = parseJsonText(text);
    // `value` below throws the JSON library's own exception on anything but an object, and callers
    // expect LevelError.
    if (!object.is_object()) {
        throw LevelError("bad JSON");
    }
    // A missing "ids" becomes null, which `jsonIntegers` refuses, while the other two members may
    // be absent and default to 0 and an empty list.
    return {.ids = jsonIntegers(object.value("ids", json()), "ids"),
            .minSteps = jsonInteger(object.value("minSteps", json(0)), "minSteps"),
            .hintPath = jsonIntegers(object.value("hintPath", json::array()), "hintPath")};
}

void validateCells(std::span<const int> cells, int capacity) {
    std::array<int, kMaxColours + 1> units{};
    for (int colour : cells) {
        // This must precede the count below, which uses the colour as an index.
        if (colour < 0 || colour > kMaxColours) {
            throw LevelError(fmt::format("colour {} is outside 1 to {}", colour, kMaxColours));
        }
        // Empty cells are not counted. With a capacity of 4, the fifth unit of a colour is
        // refused, but a colour with too few units passes.
        if (colour > 0 && ++units[colour] > capacity) {
            throw LevelError(fmt::format("colour {} has more than {} units", colour, capacity));
        }
    }
}

} // namespace

LevelData parseLevelText(std::string_view text) {
    // Only JSON has quotes, so damaged JSON is never mistaken for a pair of lists.
    if (text.find('"') != kNone) {
        return parseJson(text);
    }
    // The text from `oneListText` has no letter a, so it stays in one piece and gets no solution.
    const std::vector<std::string> pieces = splitText(text, 'a');
    LevelData level{.ids = bracketedList(pieces.empty() ? "" : pieces[0])};
    if (pieces.size() > 1) {
        level.hintPath = bracketedList(pieces[1]);
        // This form stores no step count, so it is taken from the pairs: 1,3,2,3 is two moves.
        level.minSteps = static_cast<int>(level.hintPath.size() / 2);
    }
    return level;
}

LevelData parseBonusText(std::string_view text) {
    LevelData level{.ids = bracketedList(text)};
    if (level.ids.empty() || level.ids.back() < 0) {
        throw LevelError("the time limit is missing");
    }
    // The time must leave `ids`, or it would be taken for a cell: 1,1,2,2,90 leaves four cells and
    // 90 seconds.
    level.bonusTime = level.ids.back();
    level.ids.pop_back();
    return level;
}

void validateLevel(const LevelData& level, int capacity) {
    // Rounds down, so cells that do not fill a container are left unchecked: 10 cells at capacity
    // 4 make 2 containers, and 8 are checked.
    const int tubes = static_cast<int>(level.ids.size()) / capacity;
    if (tubes < 1 || tubes > kMaxTubes) {
        throw LevelError(fmt::format("{} containers; a board holds 1 to {}", tubes, kMaxTubes));
    }
    validateCells(std::span(level.ids).first(tubes * capacity), capacity);
    // Drops an odd last item, as `LevelData::solution` does. Only the container numbers are
    // checked; the moves are not played.
    for (int tube : std::span(level.hintPath).first(level.hintPath.size() / 2 * 2)) {
        if (tube < 1 || tube > tubes) {
            throw LevelError(fmt::format("the solution names container {} of {}", tube, tubes));
        }
    }
}

std::string levelJsonText(const LevelData& level) {
    // Doubled braces are how fmt writes a single one.
    return fmt::format(R"({{"ids":[{}],"minSteps":{},"hintPath":[{}]}})", numberListText(level.ids),
                       level.minSteps, numberListText(level.hintPath));
}

std::string oneListText(std::span<const int> items) {
    return "{1ids1:[" + numberListText(items) + "]}";
}

std::vector<int> parseNumberList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& item : splitText(trimmed(text), ',')) {
        const std::optional<int> number = parseInt(trimmed(item));
        if (!number) {
            // Items are counted from 1 in the message: "3,x,5" fails at item 2.
            throw LevelError(fmt::format("item {} of a list is no integer", numbers.size() + 1));
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::string numberListText(std::span<const int> numbers) {
    return fmt::format("{}", fmt::join(numbers, ","));
}

} // namespace vialmix
