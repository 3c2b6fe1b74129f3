/*
 * Tells whether a laid-out text has a line with just one word that looks left over. The lines are
 * grouped into paragraphs, and each is judged by its own widest line. The search stops at the
 * first paragraph that has such a line.
 */
#include "engine/text/LoneWords.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

namespace vialmix {
namespace {

std::vector<std::string_view> wordsOf(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n";
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        // The last word has no blank after it, and the minimum turns `npos` into the end of the
        // text.
        const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

/// Digits with the marks that a count, a time or a share may carry.
bool isNumber(std::string_view word) {
    constexpr std::string_view kMarks = "0123456789.,:%+-/";
    // At least one digit is required, so a lone dash is not a number.
    return word.find_first_not_of(kMarks) == std::string_view::npos &&
           word.find_first_of("0123456789") != std::string_view::npos;
}

/// A lone word narrower than this share of the widest line reads as a word left over.
constexpr float kLeastShareOfLine = 0.5f;

bool paragraphHasLoneWord(std::span<const TextLayout::Line> lines) {
    // A paragraph of one line was not broken, so a single word there is not left over.
    if (lines.size() < 2) {
        return false;
    }
    const float widest = std::ranges::max(lines, {}, &TextLayout::Line::width).width;
    return std::ranges::any_of(lines, [widest](const TextLayout::Line& line) {
        const std::vector<std::string_view> words = wordsOf(line.text);
        // A number counts at any width, another word only below half: with a widest line of 200,
        // 90 counts and 100 does not.
        return words.size() == 1 &&
               (isNumber(words.front()) || line.width < kLeastShareOfLine * widest);
    });
}

} // namespace

bool hasLoneWordLine(const TextLayout& layout) {
    const std::span<const TextLayout::Line> lines = layout.lines;
    for (std::size_t start = 0; start < lines.size();) {
        // Starting one line on takes the first line whatever its flag and ensures that the loop
        // advances.
        std::size_t end = start + 1;
        while (end < lines.size() && !lines[end].startsParagraph) {
            ++end;
        }
        if (paragraphHasLoneWord(lines.subspan(start, end - start))) {
            return true;
        }
        start = end;
    }
    return false;
}

} // namespace vialmix
