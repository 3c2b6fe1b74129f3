/*
 * Searches the caller's rows in order for the current language's name, so of two rows for one
 * language the first wins, and puts the number into the format it finds.
 */
#include "core/localisation/LanguageRows.h"

#include <algorithm>

#include "core/localisation/LanguageService.h"
#include "platform/Strings.h"

namespace vialmix {

std::string textFromRows(std::span<const LanguageRow> rows, std::string_view english, int number) {
    std::string_view language = LanguageService::Instance().Language().Name;
    if (language == "Portuguese") {
        language = "Portuguesa"; // The tables' name for it.
    }
    const auto row = std::ranges::find(rows, language, &LanguageRow::language);
    const std::string format(row == rows.end() ? english : row->format);
    return replaceAll(format, "{0}", std::to_string(number));
}

} // namespace vialmix
