/*
 * Stateless helpers that split, replace, parse, measure and format text. Most work on bytes, while
 * showsNothing decodes UTF-8 through GLib.
 */
#include "platform/Strings.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <glib.h>

#include "platform/Clock.h"

namespace vialmix {

std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The `<=` gives a separator at the end its empty last piece: "a,b," yields "a", "b" and "".
    // An empty text would yield one empty piece without the first test.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so replacing "a" by "aa" in "aa" gives "aaaa"
    // and ends. An empty `from` would be found again without end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first character that does not fit, so "12a" fails on `end`. It takes
    // a minus sign but no plus sign or leading blank, and reports overflow as an error.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

namespace {

/// Letters by their class, that fonts draw as empty space.
bool isBlankLetter(gunichar character) {
    constexpr gunichar kHangulChoseongFiller = 0x115F;
    constexpr gunichar kBraillePatternBlank = 0x2800;
    constexpr gunichar kHangulFiller = 0x3164;
    constexpr gunichar kHalfwidthHangulFiller = 0xFFA0;
    return character == kHangulChoseongFiller || character == kBraillePatternBlank ||
           character == kHangulFiller || character == kHalfwidthHangulFiller;
}

// GLib counts combining accents as without width, so a text of nothing but these leaves no mark.
bool leavesNoMark(gunichar character) {
    const GUnicodeType type = g_unichar_type(character);
    return g_unichar_isspace(character) || g_unichar_iszerowidth(character) ||
           type == G_UNICODE_CONTROL || type == G_UNICODE_FORMAT ||
           type == G_UNICODE_SPACE_SEPARATOR || isBlankLetter(character);
}

} // namespace

bool showsNothing(std::string_view text) {
    for (const char* at = text.data(); at < text.data() + text.size();) {
        const auto left = static_cast<gssize>(text.data() + text.size() - at);
        const gunichar character = g_utf8_get_char_validated(at, left);
        // GLib gives -1 for invalid bytes and -2 for a sequence cut short. Both must return before
        // the step below, which relies on a valid first byte.
        if (character == static_cast<gunichar>(-1) || character == static_cast<gunichar>(-2) ||
            !leavesNoMark(character)) {
            return false;
        }
        at = g_utf8_next_char(at);
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For a text of blanks both searches find nothing: the prefix takes it all, and npos + 1 wraps
    // to 0. The result is a view, so the caller's text must outlive it.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Minutes do not roll over into hours: an hour and five seconds gives "60:05".
std::string minutesAndSeconds(int seconds) {
    return fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string keepNumbersWithWords(std::string_view text) {
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    const std::size_t afterFirstNumber =
        !text.empty() && isDigit(text.front()) ? text.find(' ') : std::string_view::npos;
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In "Level 3 of 10" the spaces before 3 and 10 are joined and the one before "of" stays.
        // A space that opens the text has no word before it and stays too.
        const bool beforeNumber = i > 0 && i + 1 < text.size() && isDigit(text[i + 1]);
        if (text[i] == ' ' && (beforeNumber || i == afterFirstNumber)) {
            joined += kNoBreakSpace;
        } else {
            joined += text[i];
        }
    }
    return joined;
}

} // namespace vialmix
