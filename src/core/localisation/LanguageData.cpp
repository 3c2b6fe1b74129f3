/*
 * Loads the text table of one language from its JSON resource.
 */
#include "core/localisation/LanguageData.h"

#include <nlohmann/json.hpp>

#include "platform/Resources.h"

namespace vialmix {

std::string LanguageData::resourceName(LanguageEnum language) {
    return "Languages/" + std::string(languageName(language));
}

std::optional<LanguageData> LanguageData::load(LanguageEnum language) {
    const std::string name = resourceName(language);
    const auto text = resources().text(name);
    if (!text) {
        return std::nullopt;
    }
    // Parsing without exceptions turns bad text into a discarded value, which is no object and
    // goes on to `readTextTable` as it is. An object without "LocalDic" passes on a null value.
    auto file = nlohmann::json::parse(*text, nullptr, false);
    return LanguageData{readTextTable(file.is_object() ? file["LocalDic"] : file, name)};
}

} // namespace vialmix
