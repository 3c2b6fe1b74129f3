/*
 * Picks a kind of name by one percentage draw: an entry of the cached list in random case, a
 * numbered name, or random letters.
 */
#include "core/state/PlayerNames.h"

#include <memory>

#include <fmt/core.h>
#include <glib.h>

#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Strings.h"

namespace vialmix {
namespace {

// Limits on the same draw, tested in rising order: 40 gives a listed name, 80 a numbered one and
// 97 a jumble.
constexpr float kGivenNamesBelow = 75;
constexpr float kNumberedNamesBelow = 95;
constexpr float kUpperCaseBelow = 60;
// The smallest number with six hexadecimal digits, so no numbered name starts with a zero.
constexpr int kLowestNumber = 0x100000;
constexpr int kHighestNumber = 0xFFFFFF;
constexpr int kShortestJumble = 5;
constexpr int kJumbleLimit = 12;

float drawPercent() {
    return chance().real(0, 100);
}

std::vector<std::string> readNames() {
    const std::string text = resources().text("name").value_or("");
    // A CRLF file gives an empty entry after each line, which is erased below.
    std::vector<std::string> names = splitText(replaceAll(text, "\r", "\n"), '\n');
    std::erase_if(names, [](const std::string& name) {
        // The GLib case functions need valid UTF-8, so other lines are dropped here.
        return name.empty() || !g_utf8_validate(name.c_str(), -1, nullptr);
    });
    return names;
}

std::string inRandomCase(const std::string& name) {
    const auto convert = drawPercent() < kUpperCaseBelow ? g_utf8_strup : g_utf8_strdown;
    const std::unique_ptr<char, decltype(&g_free)> converted(convert(name.c_str(), -1), g_free);
    return converted.get();
}

} // namespace

std::string PlayerNames::GetRandomName() {
    if (allName.empty()) {
        allName = readNames();
    }
    const float kind = drawPercent();
    // With an empty list, a draw below 75 falls through to the numbered names.
    if (kind < kGivenNamesBelow && !allName.empty()) {
        return inRandomCase(chance().pick(allName));
    }
    if (kind < kNumberedNamesBelow) {
        return fmt::format("Player{:06X}", chance().range(kLowestNumber, kHighestNumber));
    }
    return RandomString(kShortestJumble, kJumbleLimit);
}

std::string PlayerNames::RandomString(int min, int max) {
    std::string word;
    for (int left = chance().range(min, max); left > 0; --left) {
        word += static_cast<char>(chance().rangeInclusive('a', 'z'));
    }
    return word;
}

} // namespace vialmix
