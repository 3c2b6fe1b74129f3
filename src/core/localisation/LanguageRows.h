#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vialmix {

/// A row of a short text that is translated in code: a language's English name and its format.
struct LanguageRow {
    std::string_view language;
    std::string_view format;
};

/// The format of the current language, or `english` without such a row, with `number` for its
/// "{0}".
std::string textFromRows(std::span<const LanguageRow> rows, std::string_view english, int number);

} // namespace vialmix
