#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vialmix {

/// The pieces between separators, empty ones included. An empty text has no pieces.
std::vector<std::string> splitText(std::string_view text, char separator);

/// `from` must not be empty.
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// The whole text as a decimal integer; none when it is anything else or does not fit.
std::optional<int> parseInt(std::string_view text);

/// Without the blanks and line ends around it.
std::string_view trimmed(std::string_view text);

/// True when no character of the text leaves a mark: it is empty, or only blanks, controls and
/// characters without width. Text that is not UTF-8 shows marks in their place.
bool showsNothing(std::string_view text);

/// Joins each number to the word before it with a no-break space, and a number that starts the text
/// to the word after it, so that no line holds a number alone.
std::string keepNumbersWithWords(std::string_view text);

/// A countdown as the player reads it: 125 gives "2:05".
std::string minutesAndSeconds(int seconds);

} // namespace vialmix
